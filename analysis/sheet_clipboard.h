#pragma once
// The desktop's clipboard on the data sheet, the results and the estimates:
// a pasted table goes into the sheet's working copy as typing would put it
// there, and the screens give their tables out as tab-separated text with a
// header row. Texts are the program's Shift-JIS; the platform turns them
// into the desktop's UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/data_sheet_rules.h"
#include "document/model/app_state.h"
#include "document/model/document.h"

// One cell of a pasted table, read by the text import's rules.
enum class PastedKind { Empty, Number, NotANumber, Overflow };
struct PastedCell {
    PastedKind kind = PastedKind::Empty;
    double value = 0.0;
};
struct PastedTable {
    std::vector<std::string> header;  // names from a header line; empty without one
    std::vector<std::vector<PastedCell>> rows;
};

// Where each pasted cell goes, in logical columns from the cursor's cell.
struct PastePlan {
    struct Cell {
        int row = 0;
        int column = 0;  // logical: 0 X, 1 to 6 Y1 to Y6
        float stored = EMPTY_CELL;
    };
    std::vector<Cell> cells;
    std::vector<std::pair<int, std::string>> names;  // logical column, item name from the header
    int leftOut = 0;                                 // cells beyond the last row or the last series in use
    int unreadable = 0;   // text that is no number, or a number no cell can hold: pasted empty
    int overwritten = 0;  // cells that hold a value and would change
    int lastRow = 0;      // the lowest row written, 0 when none
};

PastePlan planPaste(const PastedTable& table, const SheetCopy& copy, const Document& d, int row, int column);
// Writes the plan into the working copy and the item names into d.
void applyPaste(const PastePlan& plan, SheetCopy& copy, Document& d);
// The message after a paste that left cells out or empty; empty when it
// pasted everything as it was.
std::string pasteReport(const PastePlan& plan);

// A number at full float32 precision: 9 significant digits.
std::string clipboardNumber(double value);

// The sheet's table from its working copy: item names, then rows 1 to the
// last row in use, X and the Y columns of the series in use.
std::string sheetClipboardText(const SheetCopy& copy, const Document& d);
// The results table as the results screen shows it: a row for every value
// with the series in use as columns, then the best formula and the
// statistics.
std::string resultsClipboardText(const Document& d, const AppState& state);

// One row of estimates: the typed X and, by series, the estimate or nothing
// where the formula has no value.
struct EstimateRow {
    float x = 0.0f;
    std::vector<std::pair<int, std::optional<float>>> estimates;
};
// The formula of every series in use, then the estimates of the visit.
std::string estimatesClipboardText(const std::vector<EstimateRow>& rows, std::string_view activeSeries,
                                   const Document& d, const AppState& state);
