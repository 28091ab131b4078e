#include "console/edit_field.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/edit_field_keys.h"
#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/fixed_text.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/text_screen.h"

namespace {

constexpr int INDICATOR_ROW = 1;
constexpr int INDICATOR_COL = 74;
constexpr std::string_view INDICATOR_CLEAR = "       ";

struct Field {
    int row = 0;
    int col = 0;
    int width = 1;
    std::string text;
    int cursorCol = 0;
    bool redraw = true;
    int editColour = 0;
    int16_t indicatorColour = 0;
    int16_t& insertMode;
};

bool inInsertMode(const Field& field) {
    return field.insertMode != OVERWRITE_MODE;
}

void showIndicator(const Field& field) {
    std::string_view indicator;
    // One-column fields hold a single choice character and show no indicator.
    if (field.width > 1) indicator = inInsertMode(field) ? "<挿入> " : "<上書> ";
    console_print_at(INDICATOR_ROW, INDICATOR_COL, field.indicatorColour, indicator);
}

// The screen is the authority on where two-byte characters lie, because the
// field is shown there exactly as it is being edited.
bool onSecondHalf(const Field& field, int cursorCol) {
    return console_char_at(field.row, field.col + cursorCol) < 0;
}

bool onTwoByte(const Field& field, int cursorCol) {
    return console_char_at(field.row, field.col + cursorCol) > 255;
}

// Bytes of the current character; a cursor that typing left on the
// second half of a character is moved to its first half, since editing from
// there would split the character.
size_t currentCharBytes(Field& field) {
    const size_t start = sjisCharStart(field.text, static_cast<size_t>(field.cursorCol));
    field.cursorCol = static_cast<int>(start);
    return static_cast<size_t>(sjisCharBytes(field.text, start));
}

void typeCharacter(Field& field, const Key& key, size_t currentBytes) {
    field.redraw = true;
    const size_t at = static_cast<size_t>(field.cursorCol);
    if (inInsertMode(field)) {
        field.text.insert(at, key);
    } else {
        field.text.replace(at, currentBytes, key);
    }
    const int step = key.size() >= 2 ? 2 : 1;
    field.cursorCol = std::min(field.cursorCol + step, field.width - 1);
}

void backSpace(Field& field) {
    field.redraw = true;
    int target = field.cursorCol - 1;
    if (target < 0) {
        field.cursorCol = 0;
        return;
    }
    if (target > 0 && onSecondHalf(field, target)) --target;
    const size_t at = static_cast<size_t>(target);
    field.text.erase(at, static_cast<size_t>(sjisCharBytes(field.text, at)));
    field.cursorCol = target;
}

void moveToEnd(Field& field) {
    const int length = static_cast<int>(trimRight(field.text).size());
    field.cursorCol = std::min(length, field.width - 1);
    if (field.cursorCol > 0 && onSecondHalf(field, field.cursorCol)) --field.cursorCol;
}

// Returns true when the key ends the edit.
bool actOnKey(Field& field, const Key& key, size_t currentBytes) {
    switch (classifyFieldKey(key)) {
        case FieldKey::Leave:
            return true;
        case FieldKey::Home:
            field.cursorCol = 0;
            return false;
        case FieldKey::End:
            moveToEnd(field);
            return false;
        case FieldKey::Left:
            if (--field.cursorCol < 0) return true;
            if (field.cursorCol > 0 && onSecondHalf(field, field.cursorCol)) --field.cursorCol;
            return false;
        case FieldKey::Right:
            if (onTwoByte(field, field.cursorCol)) ++field.cursorCol;
            return ++field.cursorCol >= field.width;
        case FieldKey::Insert:
            field.insertMode = inInsertMode(field) ? OVERWRITE_MODE : INSERT_MODE;
            showIndicator(field);
            console_color(field.editColour);
            return false;
        case FieldKey::Delete:
            field.text.erase(static_cast<size_t>(field.cursorCol), currentBytes);
            field.redraw = true;
            return false;
        case FieldKey::BackSpace:
            backSpace(field);
            return false;
        case FieldKey::Character:
            typeCharacter(field, key, currentBytes);
            return false;
        case FieldKey::Ignored:
            return false;
    }
    return false;
}

Key nextKey(Field& field) {
    Key key = key_poll();
    if (field.redraw) {
        console_locate(field.row, field.col);
        console_print(field.text);
        field.redraw = false;
    }
    const int firstLine = inInsertMode(field) ? 13 : 0;
    console_locate(field.row, field.col + field.cursorCol, 1, firstLine, 15);
    if (key.empty()) key = key_wait();
    return key;
}

void leaveField(const Field& field, int16_t colour) {
    console_locate(field.row, field.col, 0);
    console_color(colour);
    console_print(field.text);
    console_print_at(INDICATOR_ROW, INDICATOR_COL, field.indicatorColour, INDICATOR_CLEAR);
    console_locate(field.row, field.col, 0);
    FepControl("OFF");
}

}  // namespace

int editColour(int colour) {
    return colour < COLOUR_REVERSE ? colour + COLOUR_REVERSE : colour - COLOUR_REVERSE;
}

std::string EditField(std::string_view text, int16_t width, Key& exitKey, int16_t fepOn, int16_t& insertMode,
                      int16_t colour, int16_t indicatorColour, bool clipboardKeys) {
    Field field{.row = console_cursor_row(),
                .col = console_cursor_col(),
                .width = std::max<int>(width, 1),
                .text = {},
                .cursorCol = 0,
                .redraw = true,
                .editColour = editColour(colour),
                .indicatorColour = indicatorColour,
                .insertMode = insertMode};
    showIndicator(field);
    console_color(field.editColour);
    field.text = FitText(text, field.width);
    FepControl(fepOn != 0 ? "ON" : "OFF");
    while (true) {
        field.text = FitText(field.text, field.width);
        const size_t currentBytes = currentCharBytes(field);
        exitKey = nextKey(field);
        if (clipboardKeys && isClipboardKey(exitKey)) break;
        if (actOnKey(field, exitKey, currentBytes)) break;
    }
    leaveField(field, colour);
    return trimRight(field.text);
}

namespace {
constexpr int BASE_NAME_BYTES = 8;
}

void EditFileName(int column, int row, int16_t colour, Key& exitKey) {
    std::string name = app.fileName.str().substr(0, BASE_NAME_BYTES);
    int16_t insertMode = OVERWRITE_MODE;
    while (true) {
        console_locate(row, column);
        name = EditField(name, BASE_NAME_BYTES, exitKey, 0, insertMode, colour,
                         app.colour(ColourRole::TitleLine));
        if (name.empty()) {
            beep();
            beep();
        } else if (hasForbiddenFileNameChar(name)) {
            ShowError(fileNameErrorText(), app.colour(ColourRole::Message));
        } else {
            break;
        }
    }
    app.fileName = FitText(sjisUpperCase(name), BASE_NAME_BYTES) + ".QD3";
    console_print_at(row, column, colour, app.fileName.view());
}

namespace {

// The front-end drivers the program knows, in the order they are looked for:
// ATOK, then MS-KANJI.
constexpr std::array<const char*, 2> FEP_DEVICES = {"ATOKF%%%", "MS$KANJI"};

const char* findFepDevice() {
    for (const char* device : FEP_DEVICES) {
        if (dos_device_exists(device)) return device;
    }
    return nullptr;
}

}  // namespace

void FepControl(std::string_view command) {
    const std::string upper = sjisUpperCase(command);
    if (upper != "ON" && upper != "OFF") return;
    // This machine has no software interrupts or far calls through which a
    // driver could be reached, so the platform's switch acts whichever driver
    // answers the probe, and also for its own input method when none does.
    findFepDevice();
    fep_switch(upper == "ON");
}
