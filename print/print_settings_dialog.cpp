#include "print/print_settings_dialog.h"

#include <array>
#include <cstdint>
#include <string>

#include "console/dialog_frame.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/fixed_text.h"
#include "document/model/print_settings.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "print/hard_copy.h"
#include "print/print_settings_dialog_rules.h"

namespace {

// Where the fields stand on the screen.
constexpr int FIRST_DIGIT_ROW = 11;
constexpr int LAST_DIGIT_ROW = FIRST_DIGIT_ROW + PRINT_DIGIT_FIELDS - 1;
constexpr int FILE_NAME_ROW = 17;
constexpr int FIRST_COMMENT_ROW = 19;
constexpr int LAST_COMMENT_ROW = FIRST_COMMENT_ROW + PRINT_COMMENT_LINES - 1;
constexpr int FIELD_COL = 20;
constexpr int COMMENT_COL = 9;
constexpr int COMMENT_WIDTH = 67;
constexpr int SIZE_OPTION_ROW = FIRST_DIGIT_ROW + SIZE_FIELD - 1;
constexpr int SIZE_OPTION_COL = 25;

enum class FormOutcome { Editing, Print, Keep, Discard };

// The form while it is open. Each field handler edits the current row once
// and leaves the row to go to next, or the way the form was left.
struct PrintForm {
    PrintChoices choices;
    std::array<text67, PRINT_COMMENT_LINES> comments;
    int row = FIRST_DIGIT_ROW;
    int16_t insertMode = INSERT_MODE;  // one mode for all comment lines
    Key lastKey;
    FormOutcome outcome = FormOutcome::Editing;
};

// The fields show in the face colour reversed.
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

// The graph's own colours and the trial curve's entry, dimmed behind the form.
constexpr int FIRST_GRAPH_ENTRY = 9;
constexpr int LAST_GRAPH_ENTRY = 14;
constexpr int TRIAL_CURVE_ENTRY = 4;
constexpr int TRIAL_CURVE_GRB = 0xF00;
constexpr int CLEAR_COLUMNS = 75;  // the form and its shadow column
constexpr size_t BASE_NAME_BYTES = 8;

void clearRow(int row, int column, int count, int colour) {
    console_locate(row, column, 0);
    console_color(colour);
    console_print(std::string(static_cast<size_t>(count), ' '));
}

void dimGraph() {
    for (int entry = FIRST_GRAPH_ENTRY; entry <= LAST_GRAPH_ENTRY; ++entry)
        gfx_palette(entry, app.paletteValues[0]);
    gfx_palette(TRIAL_CURVE_ENTRY, app.paletteValues[0]);
}

void restoreGraphColours() {
    restoreHardCopyColours();
    gfx_palette(TRIAL_CURVE_ENTRY, TRIAL_CURVE_GRB);
}

void drawForm(const PrintForm& form) {
    SavedRegion saved(PRINT_DIALOG_LINES, PRINT_DIALOG_WIDTH);
    OpenDialogBox(PRINT_DIALOG_TOP, PRINT_DIALOG_LEFT, PRINT_DIALOG_LINES, PRINT_DIALOG_WIDTH,
                  printSettingsBoxText(), saved);
    for (int field = 1; field <= PRINT_DIGIT_FIELDS; ++field) showDigit(form, field);
    console_color(printFieldColour());
    for (int i = 0; i < PRINT_COMMENT_LINES; ++i) {
        console_locate(FIRST_COMMENT_ROW + i, COMMENT_COL);
        console_print(form.comments[static_cast<size_t>(i)].view());
    }
    showSizeOptions(form);
    console_print_at(FILE_NAME_ROW, FIELD_COL, printFieldColour(),
                     app.fileName.view().substr(0, BASE_NAME_BYTES));
}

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

void runFields(PrintForm& form) {
    while (form.outcome == FormOutcome::Editing) {
        if (form.row <= LAST_DIGIT_ROW) {
            digitField(form);
        } else if (form.row == FILE_NAME_ROW) {
            fileNameField(form);
        } else {
            commentField(form);
        }
    }
}

void storeForm(const PrintForm& form, PrintSettings& printSettings) {
    printSettings.printFlags = printFlagsOf(form.choices);
    for (size_t i = 0; i < form.comments.size(); ++i) {
        if (form.comments[i] == doc.printComments[i]) continue;
        doc.printComments[i] = form.comments[i];
        markChanged();
    }
}

}  // namespace

void PrintSettingsDialog(PrintSettings& printSettings) {
    console_locate(KEEP, KEEP, 0);
    clearMessageLine();
    app.cancelled = 0;
    const text12 fileNameOnEntry = app.fileName;
    PrintForm form;
    form.choices = printChoicesOf(printSettings.printFlags);
    form.comments = doc.printComments;
    dimGraph();
    drawForm(form);
    runFields(form);

    for (int row = PRINT_DIALOG_TOP; row <= MESSAGE_LINE_ROW; ++row)
        clearRow(row, PRINT_DIALOG_LEFT, CLEAR_COLUMNS, 0);
    if (form.outcome == FormOutcome::Discard) {
        app.fileName = fileNameOnEntry;
    } else {
        storeForm(form, printSettings);
    }
    // After f･1 the graph stays dimmed; printing puts its colours back once
    // the hard copy is made.
    if (form.outcome != FormOutcome::Print) {
        app.cancelled = -1;
        restoreGraphColours();
    }
}
