#include "analysis/estimate_screen.h"

#include <string>
#include <string_view>

#include "analysis/formula_text.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/mode_codes.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "shell/frame/screen_frame.h"

namespace {

constexpr int GRID_COLOUR = 9;
constexpr int HEADING_LINE = 3;
constexpr int FORMULA_NAME_LINE = 4;
constexpr int FORMULA_TEXT_COLUMN = 5;
constexpr int NAME_WIDTH = 12;
constexpr int LAST_FORMULA_LINE = 23;

int seriesOf(char digit) {
    return digit - '0';
}

// A line under the headings and under each estimate line, and one between
// neighbouring columns, down to the formula area.
void drawGrid() {
    const int n = doc.seriesCount;
    gfx_line(0, 47, 639, 47, GRID_COLOUR);
    for (int i = 2; i <= 21 - n; ++i) gfx_line(0, 16 * i + 32, 639, 16 * i + 32, GRID_COLOUR);
    for (int i = 1; i <= 7; ++i) gfx_line(96 * i - 33, 32, 96 * i - 33, 16 * (23 - n), GRID_COLOUR);
}

void drawHeadings() {
    console_print_at(HEADING_LINE, 1, app.colour(ColourRole::Heading) + COLOUR_REVERSE, "  X＼Y  ");
    console_print_at(HEADING_LINE, 9, app.colour(ColourRole::WideDialogShadow) + COLOUR_REVERSE,
                     std::string(72, ' '));
    for (int p = 1; p <= doc.seriesCount; ++p) {
        console_print_at(HEADING_LINE, estimateColumn(p), app.colour(ColourRole::Heading) + COLOUR_REVERSE,
                         FitText(logicalName(p).view(), NAME_WIDTH));
    }
    console_print_at(FORMULA_NAME_LINE, 1, app.colour(ColourRole::Label), "(回帰式)");
}

}  // namespace

void drawEstimateLayout() {
    console_locate(KEEP, KEEP, 0);
    console_text_window(-1, -1);
    console_clear(ClearKind::TextAndGraphics);
    drawGrid();
    ShowTitleLine(ModeEstimates, 1);
    drawHeadings();
}

void drawFormulaArea(EstimateSession& session) {
    console_text_window(ESTIMATE_FIRST_LINE, LAST_FORMULA_LINE);
    console_clear(ClearKind::TextWindow);
    console_text_window(-1, -1);
    for (const char digit : session.active) {
        const int p = seriesOf(digit);
        const int k = doc.bestFormula[p];
        console_print_at(FORMULA_NAME_LINE, formulaNameColumn(p), app.colour(ColourRole::Label),
                         formulaName(k));
        console_print_at(formulaLine(doc.seriesCount, p), FORMULA_TEXT_COLUMN, app.colour(ColourRole::Label),
                         FormulaText(0, p, k));
    }
    session.inputLine = ESTIMATE_FIRST_LINE;
}

void printEstimate(const EstimateSession& session, int p, std::string_view text) {
    console_print_at(session.inputLine, estimateColumn(p), app.colour(ColourRole::Text),
                     estimateTextOnLine(text, p));
}

void printReadX(const EstimateSession& session, float x) {
    if (x != 0.0f) return;
    console_print_at(session.inputLine, 1, app.colour(ColourRole::Text),
                     "0" + std::string(ESTIMATE_X_WIDTH - 1, ' '));
}

void advanceInputLine(EstimateSession& session) {
    const int last = lastEstimateLine(doc.seriesCount);
    if (session.inputLine < last) {
        ++session.inputLine;
        return;
    }
    // Only the estimate lines move; the headings and formulas stay.
    console_text_window(ESTIMATE_FIRST_LINE, last);
    console_locate(last, 1);
    console_print("", true);
    console_text_window(-1, -1);
}

namespace {

constexpr int CHOICE_COL = 46;
constexpr int ALLOWED_COL = 49;

int fieldColour() {
    return app.colour(ColourRole::DialogFace) + COLOUR_REVERSE;
}

int choiceRow(int index) {
    return FORMULA_DIALOG_TOP + 1 + index;
}

}  // namespace

void drawFormulaChoices(const FormulaChoice& choice) {
    for (std::size_t i = 0; i < choice.lines.size(); ++i) {
        const SeriesChoice& line = choice.lines[i];
        const int row = choiceRow(static_cast<int>(i));
        console_print_at(row, CHOICE_COL, fieldColour(), std::to_string(line.choice));
        console_print_at(row, ALLOWED_COL, fieldColour(), line.allowed);
    }
}

void showFormulaDigit(const FormulaChoice& choice, char digit) {
    console_print_at(choiceRow(choice.current), CHOICE_COL, fieldColour(), std::string(1, digit));
}

void placeFormulaCursor(const FormulaChoice& choice) {
    // Without a series in use there is no field for the cursor.
    if (!choice.lines.empty()) console_locate(choiceRow(choice.current), CHOICE_COL, 1);
}
