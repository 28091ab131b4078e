#include "analysis/estimate_screen.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/fits.h"
#include "console/dialog_frame.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "document/model/mode_codes.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/screen_frame.h"

namespace {

// The unsaved quit question of this screen offers 実行, not 終了, as its answers.
constexpr std::string_view ASK_QUIT_UNSAVED_HERE =
    "データが保存されていません。終了しますか (Y:実行 N:中止 S:保存後実行)?　N";
// The grid of the screen takes the dialog's colour while the dialog is open.
constexpr int GRID_PALETTE_ENTRY = 9;

enum class EstimateStep { Stay, Leave };

ChoiceOutcome runChoice(FormulaChoice& choice) {
    for (;;) {
        placeFormulaCursor(choice);
        const ChoiceStep step = stepFormulaChoice(choice, sjisUpperCase(key_wait()));
        if (step.shownDigit != 0) showFormulaDigit(choice, step.shownDigit);
        if (step.beep) beep();
        if (step.outcome != ChoiceOutcome::Going) return step.outcome;
    }
}

// Sets cancelled to 0 when accepted with f･1, which makes the choices the
// series' formulas, and to -1 when left with ESC. The screen under the
// dialog is put back either way.
void formulaDialog(std::string_view activeSeries) {
    app.cancelled = 0;
    const std::vector<std::string> lines = formulaDialogBoxText(activeSeries);
    const int lineCount = static_cast<int>(lines.size());
    SavedRegion saved(lineCount, FORMULA_DIALOG_WIDTH);
    OpenDialogBox(FORMULA_DIALOG_TOP, FORMULA_DIALOG_LEFT, lineCount, FORMULA_DIALOG_WIDTH, lines, saved);
    gfx_palette(GRID_PALETTE_ENTRY, app.paletteValues[0]);
    clearMessageLine();
    FormulaChoice choice = formulaChoiceOf(doc, activeSeries);
    drawFormulaChoices(choice);
    const ChoiceOutcome outcome = runChoice(choice);
    console_locate(KEEP, KEEP, 0);
    gfx_palette(GRID_PALETTE_ENTRY, app.paletteValues[2]);
    RestoreRegion(FORMULA_DIALOG_TOP, FORMULA_DIALOG_LEFT, saved);
    if (outcome == ChoiceOutcome::Cancelled) {
        app.cancelled = -1;
        return;
    }
    applyFormulaChoice(choice, doc);
}

void enterScreen(EstimateSession& s) {
    s.active = activeSeries(doc);
    app.currentMode = ModeEstimates;
    drawEstimateLayout();
    drawFormulaArea(s);
    ShowEditKeyBar();
    s.inputText.clear();
}

void editInput(EstimateSession& s) {
    console_text_window(-1, -1);
    console_locate(s.inputLine, 1);
    s.inputText = EditField(s.inputText, ESTIMATE_X_WIDTH, s.exitKey, 0, s.insertMode,
                            app.colour(ColourRole::Text), app.colour(ColourRole::TitleLine), true);
}

EstimateStep escape() {
    if (!askEditorQuit(ASK_QUIT_UNSAVED_HERE)) return EstimateStep::Stay;
    app.nextMode = ModeSaveQuit;
    return EstimateStep::Leave;
}

void chooseFormulas(EstimateSession& s) {
    formulaDialog(s.active);
    if (app.cancelled == 0) drawFormulaArea(s);
    ShowEditKeyBar();
}

EstimateStep graphSettings(const EstimateSession& s) {
    clearMessageLine();
    return acceptGraphSettings(s.services) ? EstimateStep::Leave : EstimateStep::Stay;
}

// The listing is of the estimate lines as the screen shows them.
void print(EstimateSession& s) {
    if (s.services.printDocument != nullptr) s.services.printDocument(s.printSettings);
    ShowEditKeyBar();
}

EstimateStep command(EstimateSession& s, const EstimateCommand& c) {
    // Every command leaves the field: the editing clock must not draw over
    // a question, a dialog or the next screen.
    clock_disable();
    switch (c.key) {
        case EstimateKey::New:
            return askNewTable(c.mode, c.saveMode) == NewAnswer::Stay ? EstimateStep::Stay
                                                                      : EstimateStep::Leave;
        case EstimateKey::FileName:
            editTitleFileName();
            return EstimateStep::Stay;
        case EstimateKey::FormulaChoice:
            chooseFormulas(s);
            return EstimateStep::Stay;
        case EstimateKey::GraphSettings:
            return graphSettings(s);
        case EstimateKey::Print:
            print(s);
            return EstimateStep::Stay;
        case EstimateKey::LeaveFor:
            app.nextMode = c.mode;
            return EstimateStep::Leave;
        case EstimateKey::Escape:
            return escape();
        default:
            return EstimateStep::Stay;
    }
}

// The estimates of every series in use at the typed X, on the input line;
// the line then moves on, or the area scrolls.
void computeEstimates(EstimateSession& s) {
    clearError();
    const TypedX typed = typedX(s.inputText);
    if (typed.overflow) {
        refuseOutOfRange();
        return;
    }
    if (typed.empty) {
        beep();
        return;
    }
    // The estimates print inside the estimate area, so that nothing they
    // write can reach the headings or the formulas.
    console_text_window(ESTIMATE_FIRST_LINE, lastEstimateLine(doc.seriesCount));
    console_color(app.colour(ColourRole::Text));
    printReadX(s, typed.x);
    EstimateRow row{typed.x, {}};
    for (const char digit : s.active) {
        const int p = digit - '0';
        clearError();
        const int k = doc.bestFormula[p];
        const std::optional<float> y = evaluateFit(p, k, typed.x);
        const bool overflow = errorRaised();
        // An unknown formula has no value and no fault: the screen shows it
        // as 0. The copy leaves its field empty instead, and takes nothing
        // from a fit that could not be computed either: such coefficients
        // stand for nothing, and a pasted 0 or 1 would pass for a result.
        printEstimate(s, p, estimateText(y.value_or(0.0f), overflow));
        const bool computed = k >= 1 && k <= FORMULA_COUNT && doc.fitStatus[k][p] == 0;
        row.estimates.emplace_back(p, computed && !overflow ? y : std::nullopt);
    }
    s.estimates.push_back(std::move(row));
    advanceInputLine(s);
    s.inputText.clear();
}

// Acts on the key that ended the edit of the typed X.
EstimateStep actOnEstimateKey(EstimateSession& s) {
    const EstimateCommand c = estimateCommandOf(s.exitKey);
    if (c.key == EstimateKey::Other) return EstimateStep::Stay;
    if (c.key == EstimateKey::Estimate) {
        computeEstimates(s);
        return EstimateStep::Stay;
    }
    if (c.key == EstimateKey::Copy) {
        if (!clipboard_set_text(estimatesClipboardText(s.estimates, s.active, doc, app))) beep();
        return EstimateStep::Stay;
    }
    return command(s, c);
}

}  // namespace

void EstimateScreen(PrintSettings& printSettings, const SheetServices& services) {
    EstimateSession session{printSettings, services};
    enterScreen(session);
    for (;;) {
        editInput(session);
        if (actOnEstimateKey(session) == EstimateStep::Leave) return;
    }
}
