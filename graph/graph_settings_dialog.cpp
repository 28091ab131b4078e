#include "graph/graph_settings_dialog.h"

#include <optional>
#include <string>

#include "console/dialog_frame.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/fixed_text.h"
#include "graph/figure_format_dialog.h"
#include "graph/graph_settings_dialog_draw.h"
#include "graph/graph_settings_dialog_rules.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "shell/frame/command_keys.h"

namespace {

constexpr int FILE_NAME_ROW = 1;
constexpr int FILE_NAME_COLUMN = 30;
constexpr int TRIAL_CURVE_ENTRY = 4;
constexpr int TRIAL_CURVE_GRB = 0xF00;
constexpr int FIRST_PLOT_ENTRY = 9;
constexpr int LAST_PLOT_ENTRY = 14;
constexpr int FIRST_SCHEME_ENTRY = 7;

enum class Outcome { Editing, Draw, Keep, Discard };

// A graph left on the graphics plane would show through the form; its
// colours take the background's until the form closes.
void hideGraph() {
    gfx_palette(TRIAL_CURVE_ENTRY, app.paletteValues[0]);
    for (int c = FIRST_PLOT_ENTRY; c <= LAST_PLOT_ENTRY; ++c) gfx_palette(c, app.paletteValues[0]);
}

void showGraphAgain() {
    for (int c = FIRST_PLOT_ENTRY; c <= LAST_PLOT_ENTRY; ++c) {
        gfx_palette(c, app.paletteValues[static_cast<size_t>(c - FIRST_SCHEME_ENTRY)]);
    }
    gfx_palette(TRIAL_CURVE_ENTRY, TRIAL_CURVE_GRB);
}

// True when the settings may be written; otherwise the user is shown the
// fault and sent to the value that causes it.
bool passChecks(GraphSettingsSession& s) {
    const SettingsFault fault = checkGraphSettings(s.settings, doc.sizeCode);
    showField(s.settings, FormCursor{COMMENT2_ROW, LEGEND_SLOT});
    if (fault.message.empty()) return true;
    ShowError(fault.message, app.colour(ColourRole::Message));
    s.cursor = axisCursor(fault.axis, fault.value);
    return false;
}

// The form's outcome after the key that ended an edit, or Editing.
Outcome actOnKey(GraphSettingsSession& s, const Key& key) {
    if (key == "\x1b") return Outcome::Discard;
    if (is_special_key(key, KeyNumber::F1) || is_special_key(key, KeyNumber::F5)) {
        if (!passChecks(s)) return Outcome::Editing;
        return is_special_key(key, KeyNumber::F1) ? Outcome::Draw : Outcome::Keep;
    }
    if (is_special_key(key, KeyNumber::F2)) {
        FigureFormatDialog();
    } else if (is_special_key(key, KeyNumber::ShiftF1)) {
        Key ignored;
        EditFileName(FILE_NAME_COLUMN, FILE_NAME_ROW, app.colour(ColourRole::FileName), ignored);
    } else if (const std::optional<MoveKey> move = moveKeyOf(key)) {
        s.cursor = moveCursor(s.cursor, *move, s.settings.seriesCount);
    }
    return Outcome::Editing;
}

Outcome runForm(GraphSettingsSession& s) {
    Outcome outcome = Outcome::Editing;
    while (outcome == Outcome::Editing) {
        showHelp(helpLinesFor(s.cursor, horizontalSizeOf(doc.sizeCode), s.dataRange));
        outcome = actOnKey(s, editCurrentField(s));
    }
    return outcome;
}

}  // namespace

void GraphSettingsDialog() {
    console_locate(KEEP, KEEP, 0);
    clearMessageLine(0);
    app.cancelled = 0;
    GraphSettingsSession s;
    s.settings = graphSettingsOf(doc);
    s.dataRange = dataRangeLine(doc.seriesStats[0]);
    hideGraph();
    SavedRegion saved(FORM_LINES, FORM_WIDTH);
    OpenDialogBox(FORM_TOP, FORM_LEFT, FORM_LINES, FORM_WIDTH, graphSettingsBoxText(s.settings.seriesCount),
                  saved);
    showAllFields(s.settings);
    const Outcome outcome = runForm(s);
    if (outcome != Outcome::Discard && applyGraphSettings(s.settings, doc)) markChanged();
    app.cancelled = outcome == Outcome::Draw ? 0 : -1;
    showGraphAgain();
    console_locate(KEEP, KEEP, 0);
    RestoreRegion(FORM_TOP, FORM_LEFT, saved);
}

namespace {

const Key ESC = "\x1b";
constexpr int HIGHEST_LEGEND_CONTENT = 4;

Key editOnce(GraphSettingsSession& s, std::string& text, int16_t fepOn) {
    const FormCursor c = s.cursor;
    Key exitKey;
    console_locate(c.row, fieldColumn(c));
    text = EditField(text, static_cast<int16_t>(fieldWidth(fieldKind(c))), exitKey, fepOn, s.insertMode,
                     static_cast<int16_t>(graphSettingsFieldColour()), app.colour(ColourRole::TitleLine));
    return exitKey;
}

// Edits until accept takes the text, whichever key ended the edit; a refused
// text stays in the field for the user to correct.
template <typename Accept>
Key editUntilAccepted(GraphSettingsSession& s, Accept accept) {
    std::string text = fieldText(s.settings, s.cursor);
    Key exitKey;
    for (;;) {
        exitKey = editOnce(s, text, 0);
        if (exitKey == ESC) return exitKey;
        if (accept(text)) break;
        beep();
    }
    showField(s.settings, s.cursor);
    return exitKey;
}

void storeText(GraphSettings& settings, FormCursor c, const std::string& text) {
    switch (fieldKind(c)) {
        case FieldKind::GraphText:
            settings.texts[static_cast<size_t>(graphTextOf(c))] = text;
            break;
        case FieldKind::Comment:
            settings.comments[static_cast<size_t>(commentOf(c))] = text;
            break;
        default:
            settings.dataNames[seriesOf(c)] = text;
            break;
    }
}

Key editText(GraphSettingsSession& s) {
    const std::string shown = fieldText(s.settings, s.cursor);
    std::string text = shown;
    const Key exitKey = editOnce(s, text, app.fepAutoControl);
    // A text left as it was shown keeps every byte it had, also those beyond
    // the 43 the field can show.
    if (text != trimRight(shown)) storeText(s.settings, s.cursor, text);
    return exitKey;
}

Key editLegend(GraphSettingsSession& s) {
    const bool content = fieldKind(s.cursor) == FieldKind::LegendContent;
    int16_t& digit = content ? s.settings.legendContent : s.settings.legendPosition;
    return editUntilAccepted(s, [&](const std::string& text) {
        const int highest = content ? HIGHEST_LEGEND_CONTENT : highestLegendPosition(doc.sizeCode);
        const std::optional<int16_t> value = typedLegendValue(text, highest);
        if (value) digit = *value;
        return value.has_value();
    });
}

Key editItem(GraphSettingsSession& s) {
    const int p = seriesOf(s.cursor);
    const SeriesItem item = itemOf(s.cursor);
    const std::string list = itemList(s.settings, p, item);
    const Key exitKey = editUntilAccepted(s, [&](const std::string& text) {
        const int16_t code = itemCodeOf(list, text);
        if (code > 0) styleItem(s.settings.styles[p], item) = code;
        return code > 0;
    });
    blankSecondHelp();
    return exitKey;
}

Key editGrid(GraphSettingsSession& s) {
    Axis& axis = s.settings.axes[static_cast<size_t>(axisOf(s.cursor))];
    return editUntilAccepted(s, [&](const std::string& text) {
        const std::optional<int16_t> grid = typedGrid(text);
        if (grid) axis.grid = *grid;
        return grid.has_value();
    });
}

Key editAxisValue(GraphSettingsSession& s) {
    const AxisValue value = valueOf(s.cursor);
    float& stored = axisValue(s.settings.axes[static_cast<size_t>(axisOf(s.cursor))], value);
    const std::string shown = trimRight(fieldText(s.settings, s.cursor));
    const Key exitKey = editUntilAccepted(s, [&](const std::string& text) {
        // The field may show a long number cut to eight columns; passing
        // through it must not put the cut number in place of the stored one.
        const std::optional<float> number =
            text == shown ? allowedAxisValue(stored, value) : typedAxisValue(text, value);
        if (number) stored = *number;
        return number.has_value();
    });
    blankSecondHelp();
    return exitKey;
}

bool endsAxisTypeEdit(const Key& key) {
    for (const KeyNumber number : {KeyNumber::F1, KeyNumber::F2, KeyNumber::F5, KeyNumber::ShiftF1}) {
        if (is_special_key(key, number)) return true;
    }
    return key == ESC || moveKeyOf(key).has_value();
}

// The type is chosen by its initial letter, without a field editor.
Key editAxisType(GraphSettingsSession& s) {
    Axis& axis = s.settings.axes[static_cast<size_t>(axisOf(s.cursor))];
    for (;;) {
        console_locate(s.cursor.row, fieldColumn(s.cursor), 1);
        const Key key = key_wait();
        const char letter = keyLetter(key);
        if (letter == 'N' || letter == 'L') {
            axis.axisType = letter == 'N' ? int16_t{0} : int16_t{-1};
            showField(s.settings, s.cursor);
        } else if (endsAxisTypeEdit(key)) {
            console_locate(KEEP, KEEP, 0);
            return key;
        }
    }
}

}  // namespace

Key editCurrentField(GraphSettingsSession& s) {
    switch (fieldKind(s.cursor)) {
        case FieldKind::GraphText:
        case FieldKind::Comment:
        case FieldKind::DataName:
            return editText(s);
        case FieldKind::LegendContent:
        case FieldKind::LegendPosition:
            return editLegend(s);
        case FieldKind::Item:
            return editItem(s);
        case FieldKind::AxisType:
            return editAxisType(s);
        case FieldKind::AxisValue:
            return editAxisValue(s);
        case FieldKind::Grid:
            break;
    }
    return editGrid(s);
}
