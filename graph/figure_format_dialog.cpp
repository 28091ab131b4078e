#include "graph/figure_format_dialog.h"

#include <string>

#include "console/dialog_frame.h"
#include "console/edit_field.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "graph/figure_format_items.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

constexpr int TOP = 13;
constexpr int LEFT = 3;
constexpr int LINES = 12;
constexpr int WIDTH = 54;
constexpr int FIRST_ITEM_ROW = 14;
constexpr int FIELD_COL = 17;

enum class Outcome { Editing, Written, Discarded };

int fieldColour() {
    return app.colour(ColourRole::WideDialogFace) + COLOUR_REVERSE;
}

int16_t fieldWidth(int item) {
    return figureItemRules()[static_cast<size_t>(item)].width;
}

std::string valueText(int16_t value) {
    return std::to_string(value);
}

void showValue(int item, int16_t value) {
    console_print_at(FIRST_ITEM_ROW + item, FIELD_COL, fieldColour(),
                     FitText(valueText(value), fieldWidth(item)));
}

// The item after a key that ended a valid edit; the same item for a key
// that means nothing here.
int nextItem(int item, const Key& key) {
    if (is_special_key(key, KeyNumber::Up)) return item > 0 ? item - 1 : item;
    if (key == "\r" || is_special_key(key, KeyNumber::Down))
        return item < FIGURE_FORMAT_ITEMS - 1 ? item + 1 : item;
    beep();
    return item;
}

struct Form {
    FigureFormatValues values{};
    int item = 0;
    std::string text;  // what the current field starts with
    int16_t insertMode = OVERWRITE_MODE;
    Outcome outcome = Outcome::Editing;
};

void editItem(Form& form) {
    Key exitKey;
    console_locate(FIRST_ITEM_ROW + form.item, FIELD_COL);
    form.text = EditField(form.text, fieldWidth(form.item), exitKey, 0, form.insertMode,
                          static_cast<int16_t>(fieldColour()), app.colour(ColourRole::TitleLine));
    const int value = typedItemValue(form.text);
    // A refused value keeps the field, whichever key ended it, and the user
    // sees what was typed so that it can be corrected.
    if (!itemValueAllowed(form.item, value)) {
        beep();
        return;
    }
    form.values[static_cast<size_t>(form.item)] = static_cast<int16_t>(value);
    showValue(form.item, form.values[static_cast<size_t>(form.item)]);
    if (is_special_key(exitKey, KeyNumber::F1)) {
        form.outcome = Outcome::Written;
    } else if (exitKey == "\x1b") {
        form.outcome = Outcome::Discarded;
    } else {
        form.item = nextItem(form.item, exitKey);
    }
    form.text = valueText(form.values[static_cast<size_t>(form.item)]);
}

}  // namespace

void FigureFormatDialog() {
    SavedRegion saved(LINES, WIDTH);
    OpenDialogBox(TOP, LEFT, LINES, WIDTH, figureFormatBoxText(), saved);
    Form form;
    form.values = figureFormatOf(doc);
    for (int i = 0; i < FIGURE_FORMAT_ITEMS; ++i) showValue(i, form.values[static_cast<size_t>(i)]);
    form.text = valueText(form.values[0]);
    while (form.outcome == Outcome::Editing) editItem(form);
    // Every figure setting is saved with the document, so a change here must
    // not be lost unasked when the program ends or another file is loaded.
    if (form.outcome == Outcome::Written && applyFigureFormat(form.values, doc)) markChanged();
    RestoreRegion(TOP, LEFT, saved);
}
