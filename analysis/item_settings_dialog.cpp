#include "analysis/item_settings_dialog.h"

#include <string>
#include <string_view>

#include "analysis/item_settings_dialog_rules.h"
#include "console/dialog_frame.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

constexpr int TOP = 12;
constexpr int LEFT = 44;
constexpr int LINES = 11;
constexpr int WIDTH = 28;
constexpr int COUNT_ROW = 13;
constexpr int COUNT_COL = 57;
constexpr int FIRST_ITEM_ROW = 15;
constexpr int DIGIT_COL = 54;
constexpr int NAME_COL = 57;
constexpr int NAME_WIDTH = 12;
constexpr int DIALOG_PALETTE_ENTRY = 9;

enum class Field { Count, Name, Digit };
enum class Outcome { Going, Accepted, Cancelled };

struct Dialog {
    ItemSettings settings;
    Field field = Field::Count;
    int item = 0;
    int16_t insertMode = 0;  // carries over between the name fields
    bool locked = false;     // a digit no active item holds was typed
    Outcome outcome = Outcome::Going;
};

int fieldColour() {
    return app.colour(ColourRole::DialogFace) + COLOUR_REVERSE;
}

std::string digitText(int digit) {
    return std::string(1, static_cast<char>('0' + digit));
}

int itemRow(int i) {
    return FIRST_ITEM_ROW + i;
}

void drawItemFields(const Dialog& d, int i) {
    const int column = d.settings.order[i];
    console_print_at(itemRow(i), DIGIT_COL, fieldColour(), digitText(column));
    console_print_at(itemRow(i), NAME_COL, fieldColour(), d.settings.names[column].view());
}

void drawFields(const Dialog& d) {
    console_print_at(COUNT_ROW, COUNT_COL, fieldColour(), digitText(d.settings.count));
    for (int i = 0; i < STORAGE_COLUMNS; ++i) {
        if (i <= d.settings.count) {
            drawItemFields(d, i);
        } else {
            console_print_at(itemRow(i), LEFT, fieldColour(), itemSettingsBlankLine());
        }
    }
}

Key waitKey() {
    return sjisUpperCase(key_wait());
}

bool isKey(const Key& key, KeyNumber number) {
    return is_special_key(key, number);
}

int digitOf(const Key& key, char lowest, char highest) {
    if (key.size() != 1 || key[0] < lowest || key[0] > highest) return -1;
    return key[0] - '0';
}

void setCount(Dialog& d, int count) {
    console_print_at(COUNT_ROW, COUNT_COL, fieldColour(), digitText(count));
    for (int i = d.settings.count + 1; i <= count; ++i) {
        console_print_at(itemRow(i), LEFT, fieldColour(), itemSettingsItemLine(i));
        drawItemFields(d, i);
    }
    for (int i = count + 1; i <= d.settings.count; ++i)
        console_print_at(itemRow(i), LEFT, fieldColour(), itemSettingsBlankLine());
    d.settings.count = count;
}

void countField(Dialog& d) {
    console_locate(COUNT_ROW, COUNT_COL, 1);
    const Key key = waitKey();
    const int count = digitOf(key, '1', '6');
    if (isKey(key, KeyNumber::F1)) {
        d.outcome = Outcome::Accepted;
    } else if (key == "\x1b") {
        d.outcome = Outcome::Cancelled;
    } else if (key == "\r" || isKey(key, KeyNumber::Down)) {
        d.field = Field::Name;
        d.item = 0;
    } else if (count >= 1) {
        setCount(d, count);
    } else {
        beep();
    }
}

// Enter, down and up move between the rows; true when key was one of them.
bool moveRow(Dialog& d, const Key& key) {
    if (key == "\r" || isKey(key, KeyNumber::Down)) {
        if (d.item < d.settings.count) ++d.item;
        d.field = Field::Name;
        return true;
    }
    if (isKey(key, KeyNumber::Up)) {
        d.field = d.item == 0 ? Field::Count : Field::Name;
        if (d.item > 0) --d.item;
        return true;
    }
    return false;
}

void nameField(Dialog& d) {
    text12& name = d.settings.names[d.settings.order[d.item]];
    console_locate(itemRow(d.item), NAME_COL);
    Key key;
    name = EditField(name.view(), NAME_WIDTH, key, app.fepAutoControl, d.insertMode,
                     static_cast<int16_t>(fieldColour()), app.colour(ColourRole::TitleLine));
    if (isKey(key, KeyNumber::F1)) {
        d.outcome = Outcome::Accepted;
    } else if (key == "\x1b") {
        d.outcome = Outcome::Cancelled;
    } else if (!moveRow(d, key) && (isKey(key, KeyNumber::Left) || isKey(key, KeyNumber::Right))) {
        d.field = Field::Digit;
    }
}

void typeDigit(Dialog& d, int column) {
    const int i = d.item;
    console_print_at(itemRow(i), DIGIT_COL, fieldColour(), digitText(column));
    const int j = exchangeItemColumn(d.settings, i, column);
    d.locked = j < 0;
    if (d.locked) {
        beep();
        return;
    }
    console_print_at(itemRow(i), NAME_COL, fieldColour(), d.settings.names[d.settings.order[i]].view());
    drawItemFields(d, j);
}

void digitField(Dialog& d) {
    console_locate(itemRow(d.item), DIGIT_COL, 1);
    const Key key = waitKey();
    const int column = digitOf(key, '0', '6');
    if (key == "\x1b") {
        d.outcome = Outcome::Cancelled;
    } else if (column >= 0) {
        typeDigit(d, column);
    } else if (d.locked) {
        beep();
    } else if (isKey(key, KeyNumber::F1)) {
        d.outcome = Outcome::Accepted;
    } else if (!moveRow(d, key)) {
        if (isKey(key, KeyNumber::Left) || isKey(key, KeyNumber::Right)) {
            d.field = Field::Name;
        } else {
            beep();
        }
    }
}

}  // namespace

void ItemSettingsDialog() {
    app.cancelled = 0;
    gfx_palette(DIALOG_PALETTE_ENTRY, app.paletteValues[0]);
    SavedRegion saved(LINES, WIDTH);
    OpenDialogBox(TOP, LEFT, LINES, WIDTH, itemSettingsBoxText(), saved);
    clearMessageLine();
    Dialog d;
    d.settings = itemSettingsOf(doc);
    drawFields(d);
    while (d.outcome == Outcome::Going) {
        switch (d.field) {
            case Field::Count:
                countField(d);
                break;
            case Field::Name:
                nameField(d);
                break;
            case Field::Digit:
                digitField(d);
                break;
        }
    }
    console_locate(KEEP, KEEP, 0);
    gfx_palette(DIALOG_PALETTE_ENTRY, app.paletteValues[2]);
    RestoreRegion(TOP, LEFT, saved);
    if (d.outcome == Outcome::Cancelled) {
        app.cancelled = -1;
        return;
    }
    applyItemSettings(d.settings, doc);
}
