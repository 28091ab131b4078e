#include "files/text_conversion_dialog.h"

#include <string_view>

#include "console/dialog_frame.h"
#include "console/edit_field.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

constexpr int TOP = 10;
constexpr int LEFT = 35;
constexpr int LINES = 11;
constexpr int WIDTH = 41;
constexpr int FIELD_COL = 54;
constexpr int NAME_ROW = 11;
constexpr int CLEAR_ROW = 12;
constexpr int X_ROW = 13;
constexpr int COUNT_COL = 63;
constexpr int COUNT_BYTES = 4;

// The fields in the order the cursor walks them: the name, the clear flag,
// then X and Y1 to Y6.
constexpr int NAME_FIELD = 0;
constexpr int CLEAR_FIELD = 1;
constexpr int X_FIELD = 2;
constexpr int Y6_FIELD = 8;

enum class Outcome { Going, Execute, Cancel };

struct Dialog {
    ConversionChoices& choices;
    int fieldCount = 0;
    int field = NAME_FIELD;
    int16_t insertMode = OVERWRITE_MODE;  // shared by all fields
    Outcome outcome = Outcome::Going;
};

int16_t fieldColour() {
    return static_cast<int16_t>(app.colour(ColourRole::DialogFace) + COLOUR_REVERSE);
}

std::string choiceLine(int column) {
    return "            Y" + std::to_string(column) + "= [  ]";
}

bool isKey(const Key& key, KeyNumber number) {
    return is_special_key(key, number);
}

bool isNext(const Key& key) {
    return key == "\r" || isKey(key, KeyNumber::Down);
}

std::string editAt(Dialog& d, int row, std::string_view text, int width, Key& key) {
    console_locate(row, FIELD_COL);
    return EditField(text, static_cast<int16_t>(width), key, 0, d.insertMode, fieldColour(),
                     app.colour(ColourRole::TitleLine));
}

void nameField(Dialog& d) {
    Key key;
    d.choices.newName = sjisUpperCase(editAt(d, NAME_ROW, d.choices.newName, NEW_NAME_BYTES, key));
    console_print_at(NAME_ROW, FIELD_COL, fieldColour(), FitText(d.choices.newName, NEW_NAME_BYTES));
    if (isKey(key, KeyNumber::F1)) {
        d.outcome = Outcome::Execute;
    } else if (key == "\x1b") {
        d.outcome = Outcome::Cancel;
    } else if (isNext(key)) {
        d.field = CLEAR_FIELD;
    }
}

void clearField(Dialog& d) {
    Key key;
    d.choices.clearFlag = editAt(d, CLEAR_ROW, d.choices.clearFlag, 1, key);
    if (key == "\x1b") {
        d.outcome = Outcome::Cancel;
    } else if (!clearFlagValid(d.choices.clearFlag)) {
        beep();
    } else if (isKey(key, KeyNumber::F1)) {
        d.outcome = Outcome::Execute;
    } else if (isNext(key)) {
        d.field = X_FIELD;
    } else if (isKey(key, KeyNumber::Up)) {
        d.field = NAME_FIELD;
    }
}

void columnField(Dialog& d) {
    const int column = d.field - X_FIELD;
    std::string& choice = d.choices.columnChoice[static_cast<std::size_t>(column)];
    Key key;
    choice = editAt(d, X_ROW + column, choice, CHOICE_BYTES, key);
    if (key == "\x1b") {
        d.outcome = Outcome::Cancel;
    } else if (!columnChoiceValid(choice, d.fieldCount, column == 0)) {
        beep();
    } else if (isKey(key, KeyNumber::F1)) {
        d.outcome = Outcome::Execute;
    } else if (isKey(key, KeyNumber::Up)) {
        --d.field;
    } else if (isNext(key)) {
        if (d.field < Y6_FIELD) ++d.field;
    } else {
        beep();
    }
}

}  // namespace

std::vector<std::string> textConversionBoxText() {
    const std::string rule = repeatText(frame::HORIZONTAL, 4);
    const std::string shortRule = repeatText(frame::HORIZONTAL, 3);
    std::vector<std::string> lines;
    lines.push_back(std::string(frame::TOP_LEFT) + rule + "  テキストファイル変換 " + shortRule +
                    std::string(frame::TOP_RIGHT));
    lines.push_back(framedText(frame::VERTICAL, " ファイル名   = [        .QD3]", WIDTH));
    lines.push_back(framedText(frame::VERTICAL, " データクリア = [ ] (0;しない 1;する)", WIDTH));
    lines.push_back(framedText(frame::VERTICAL, " 読み込み列 X = [  ](列数=    )", WIDTH));
    for (int k = 1; k <= 6; ++k) lines.push_back(framedText(frame::VERTICAL, choiceLine(k), WIDTH));
    lines.push_back(std::string(frame::BOTTOM_LEFT) + rule + "  [f･1]実行  [ESC]中止 " + shortRule +
                    std::string(frame::BOTTOM_RIGHT));
    return lines;
}

SavedRegion textConversionRegion() {
    return SavedRegion(LINES, WIDTH);
}

void OpenTextConversionDialog(const ConversionChoices& choices, int fieldCount, SavedRegion& saved) {
    OpenDialogBox(TOP, LEFT, LINES, WIDTH, textConversionBoxText(), saved);
    console_print_at(NAME_ROW, FIELD_COL, fieldColour(), FitText(choices.newName, NEW_NAME_BYTES));
    console_print_at(CLEAR_ROW, FIELD_COL, fieldColour(), FitText(choices.clearFlag, 1));
    console_print_at(X_ROW, COUNT_COL, fieldColour(), FitText(std::to_string(fieldCount), COUNT_BYTES));
    for (int k = 0; k <= 6; ++k) {
        console_print_at(X_ROW + k, FIELD_COL, fieldColour(),
                         FitText(choices.columnChoice[static_cast<std::size_t>(k)], CHOICE_BYTES));
    }
}

bool TextConversionDialog(ConversionChoices& choices, int fieldCount) {
    Dialog d{choices, fieldCount};
    while (d.outcome == Outcome::Going) {
        if (d.field == NAME_FIELD) {
            nameField(d);
        } else if (d.field == CLEAR_FIELD) {
            clearField(d);
        } else {
            columnField(d);
        }
    }
    console_locate(KEEP, KEEP, 0);
    return d.outcome == Outcome::Execute;
}

void CloseTextConversionDialog(const SavedRegion& saved) {
    RestoreRegion(TOP, LEFT, saved);
}
