#include "graph/graph_settings_dialog.h"

#include <string>

#include "console/dialog_frame.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "graph/figure_format_dialog.h"
#include "graph/graph_settings_dialog_checks.h"
#include "graph/graph_settings_dialog_edit.h"
#include "graph/graph_settings_dialog_view.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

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
