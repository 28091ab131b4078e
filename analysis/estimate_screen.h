#pragma once
// The estimate screen: values of each series' chosen formula at typed X
// values, one line per X like a paper tape, the chosen formulas below them,
// and a dialog to choose other formulas.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/data_sheet.h"
#include "analysis/estimate_screen_rules.h"
#include "analysis/sheet_clipboard.h"

struct PrintSettings;

// Runs until the user leaves for another mode; nextMode tells which (unless
// the program has ended from the screen). The graph settings dialog and
// printing are handed in as for the data sheet.
void EstimateScreen(PrintSettings& printSettings, const SheetServices& services = {});

// What one visit of the screen works on; for the files of the screen.
struct EstimateSession : EditorVisit {
    using EditorVisit::EditorVisit;

    std::string active;  // digits of the series in use
    int inputLine = ESTIMATE_FIRST_LINE;
    std::string inputText;
    std::vector<EstimateRow> estimates;  // of this visit, for the clipboard
};

// The picture of the screen: headings, grid, the formula area and the lines
// of estimates.

// Everything but the formula area and the key bar, on a cleared screen.
void drawEstimateLayout();
// Clears the estimate lines and shows the chosen formula of each series in
// use, as a name on line 4 and as a text below the estimates; input goes
// back to the first estimate line.
void drawFormulaArea(EstimateSession& session);
// Series p's estimate text on the input line.
void printEstimate(const EstimateSession& session, int p, std::string_view text);
// The typed X as it was read: a text that reads as no number shows as 0.
void printReadX(const EstimateSession& session, float x);
// The input line moves down by one; from the last line of the estimate area
// the area scrolls up instead.
void advanceInputLine(EstimateSession& session);

// The formula dialog, in which the user picks another formula for each series
// in use: its box, its fields and the cursor in them.
inline constexpr int FORMULA_DIALOG_TOP = 12;
inline constexpr int FORMULA_DIALOG_LEFT = 33;
inline constexpr int FORMULA_DIALOG_WIDTH = 33;
void drawFormulaChoices(const FormulaChoice& choice);
void showFormulaDigit(const FormulaChoice& choice, char digit);
void placeFormulaCursor(const FormulaChoice& choice);
