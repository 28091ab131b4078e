#include "analysis/estimate_screen_formula_dialog.h"

#include <string>
#include <vector>

#include "analysis/estimate_screen_formula_choice.h"
#include "console/dialog_frame.h"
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
constexpr int LEFT = 33;
constexpr int WIDTH = 33;
constexpr int CHOICE_COL = 46;
constexpr int ALLOWED_COL = 49;
// The grid of the screen takes the dialog's colour while the dialog is open.
constexpr int GRID_PALETTE_ENTRY = 9;

int fieldColour() {
    return app.colour(ColourRole::DialogFace) + COLOUR_REVERSE;
}

int choiceRow(int index) {
    return TOP + 1 + index;
}

void drawChoices(const FormulaChoice& choice) {
    for (std::size_t i = 0; i < choice.lines.size(); ++i) {
        const SeriesChoice& line = choice.lines[i];
        const int row = choiceRow(static_cast<int>(i));
        console_print_at(row, CHOICE_COL, fieldColour(), std::to_string(line.choice));
        console_print_at(row, ALLOWED_COL, fieldColour(), line.allowed);
    }
}

ChoiceOutcome runChoice(FormulaChoice& choice) {
    for (;;) {
        // Without a series in use there is no field for the cursor.
        if (!choice.lines.empty()) console_locate(choiceRow(choice.current), CHOICE_COL, 1);
        const ChoiceStep step = stepFormulaChoice(choice, sjisUpperCase(key_wait()));
        if (step.shownDigit != 0)
            console_print_at(choiceRow(choice.current), CHOICE_COL, fieldColour(),
                             std::string(1, step.shownDigit));
        if (step.beep) beep();
        if (step.outcome != ChoiceOutcome::Going) return step.outcome;
    }
}

}  // namespace

void FormulaDialog(std::string_view activeSeries) {
    app.cancelled = 0;
    const std::vector<std::string> lines = formulaDialogBoxText(activeSeries);
    const int lineCount = static_cast<int>(lines.size());
    SavedRegion saved(lineCount, WIDTH);
    OpenDialogBox(TOP, LEFT, lineCount, WIDTH, lines, saved);
    gfx_palette(GRID_PALETTE_ENTRY, app.paletteValues[0]);
    clearMessageLine();
    FormulaChoice choice = formulaChoiceOf(doc, activeSeries);
    drawChoices(choice);
    const ChoiceOutcome outcome = runChoice(choice);
    console_locate(KEEP, KEEP, 0);
    gfx_palette(GRID_PALETTE_ENTRY, app.paletteValues[2]);
    RestoreRegion(TOP, LEFT, saved);
    if (outcome == ChoiceOutcome::Cancelled) {
        app.cancelled = -1;
        return;
    }
    applyFormulaChoice(choice, doc);
}
