#include <string>
#include <string_view>

#include "analysis/estimate_screen_formula_dialog.h"
#include "analysis/estimate_screen_keys.h"
#include "analysis/estimate_screen_session.h"
#include "analysis/estimate_screen_view.h"
#include "analysis/evaluate_fit.h"
#include "console/ask_key.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "document/model/mode_codes.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/screen_frame.h"

namespace {

// The unsaved quit question of this screen offers 実行, not 終了, as its answers.
constexpr std::string_view ASK_QUIT_UNSAVED_HERE =
    "データが保存されていません。終了しますか (Y:実行 N:中止 S:保存後実行)?　N";
constexpr std::string_view RANGE_MESSAGE = "扱える数の範囲は ±1.175E-38～3.402E+38 です ....";

EstimateStep startNew(const EstimateCommand& command) {
    std::string answer = "Y";
    if (app.unsavedChanges != 0) answer = AskKey(ASK_NEW_UNSAVED, app.colour(ColourRole::Message));
    if (isAnswer(answer, 'Y')) {
        app.nextMode = command.mode;
        return EstimateStep::Leave;
    }
    if (isAnswer(answer, 'S')) {
        app.nextMode = command.saveMode;
        return EstimateStep::Leave;
    }
    ShowEditKeyBar();
    return EstimateStep::Stay;
}

EstimateStep escape() {
    if (!askEditorQuit(ASK_QUIT_UNSAVED_HERE)) return EstimateStep::Stay;
    app.nextMode = ModeSaveQuit;
    return EstimateStep::Leave;
}

void editFileName() {
    clearMessageLine();
    Key ignored;
    EditFileName(30, 1, app.colour(ColourRole::FileName), ignored);
    ShowEditKeyBar();
}

void chooseFormulas(EstimateSession& s) {
    FormulaDialog(s.active);
    if (app.cancelled == 0) drawFormulaArea(s);
    ShowEditKeyBar();
}

EstimateStep graphSettings(const EstimateSession& s) {
    clearMessageLine();
    if (s.services.graphSettingsDialog != nullptr) {
        s.services.graphSettingsDialog();
    } else {
        app.cancelled = -1;
    }
    if (app.cancelled == 0) {
        app.nextMode = ModeDraw;
        return EstimateStep::Leave;
    }
    ShowEditKeyBar();
    return EstimateStep::Stay;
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
            return startNew(c);
        case EstimateKey::FileName:
            editFileName();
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

}  // namespace

void computeEstimates(EstimateSession& s) {
    clearError();
    const TypedX typed = typedX(s.inputText);
    if (typed.overflow) {
        trapError(DosError::Overflow);
        clock_disable();
        ShowError(RANGE_MESSAGE, app.colour(ColourRole::Message));
        ShowEditKeyBar();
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
        float y = 0.0f;
        evaluateFit(p, doc.bestFormula[p], typed.x, y);
        const bool overflow = errorRaised();
        printEstimate(s, p, estimateText(y, overflow));
        row.estimates.emplace_back(p, overflow ? std::nullopt : std::optional<float>(y));
    }
    s.estimates.push_back(std::move(row));
    advanceInputLine(s);
    s.inputText.clear();
}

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
