#include <string>

#include "console/edit_field.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "print/print_settings_dialog_form.h"

namespace {

const Key ESC_KEY = "\x1b";
const Key ENTER_KEY = "\r";

// f･1, f･5 and ESC end the form from every field; true when key was one.
bool leaves(PrintForm& form, const Key& key) {
    if (is_special_key(key, KeyNumber::F1)) {
        form.outcome = FormOutcome::Print;
    } else if (is_special_key(key, KeyNumber::F5)) {
        form.outcome = FormOutcome::Keep;
    } else if (key == ESC_KEY) {
        form.outcome = FormOutcome::Discard;
    }
    return form.outcome != FormOutcome::Editing;
}

bool isDown(const Key& key) {
    return key == ENTER_KEY || is_special_key(key, KeyNumber::Down);
}

bool isUp(const Key& key) {
    return is_special_key(key, KeyNumber::Up);
}

void takeDigit(PrintForm& form, int field, char digit) {
    const DigitTyped typed = typeDigit(form.choices, field, digit);
    if (typed == DigitTyped::Refused) {
        beep();
        return;
    }
    showDigit(form, field);
    if (field != PRINTER_FIELD) return;
    showSizeOptions(form);
    if (typed == DigitTyped::SizeChanged) showDigit(form, SIZE_FIELD);
}

int16_t fieldColourCode() {
    return static_cast<int16_t>(printFieldColour());
}

}  // namespace

int printFieldColour() {
    return app.colour(ColourRole::DialogFace) + COLOUR_REVERSE;
}

void showDigit(const PrintForm& form, int field) {
    console_print_at(FIRST_DIGIT_ROW + field - 1, FIELD_COL, printFieldColour(),
                     std::string(1, form.choices.digit(field)));
}

void showSizeOptions(const PrintForm& form) {
    console_print_at(SIZE_OPTION_ROW, SIZE_OPTION_COL, printFieldColour(),
                     sizeOptionText(form.choices.digit(PRINTER_FIELD)));
}

void digitField(PrintForm& form) {
    const int field = form.row - FIRST_DIGIT_ROW + 1;
    console_locate(form.row, FIELD_COL, 1);
    form.lastKey = sjisUpperCase(key_wait());
    const Key& key = form.lastKey;
    if (leaves(form, key)) return;
    if (isDown(key)) {
        ++form.row;
    } else if (isUp(key)) {
        if (field != PRINTER_FIELD) --form.row;
    } else if (key.size() == 1) {
        takeDigit(form, field, key[0]);
    } else {
        beep();
    }
}

void fileNameField(PrintForm& form) {
    EditFileName(FIELD_COL, FILE_NAME_ROW, fieldColourCode(), form.lastKey);
    if (leaves(form, form.lastKey)) return;
    if (isDown(form.lastKey)) {
        form.row = FIRST_COMMENT_ROW;
    } else if (isUp(form.lastKey)) {
        form.row = LAST_DIGIT_ROW;
    }
}

void commentField(PrintForm& form) {
    text67& comment = form.comments[static_cast<size_t>(form.row - FIRST_COMMENT_ROW)];
    console_locate(form.row, COMMENT_COL);
    comment = EditField(comment.view(), COMMENT_WIDTH, form.lastKey, app.fepAutoControl, form.insertMode,
                        fieldColourCode(), app.colour(ColourRole::TitleLine));
    if (leaves(form, form.lastKey)) return;
    if (isDown(form.lastKey)) {
        if (form.row < LAST_COMMENT_ROW) ++form.row;
    } else if (isUp(form.lastKey)) {
        form.row = form.row == FIRST_COMMENT_ROW ? FILE_NAME_ROW : form.row - 1;
    }
}
