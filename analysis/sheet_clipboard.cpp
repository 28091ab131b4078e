#include "analysis/sheet_clipboard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/data_sheet_rules.h"
#include "analysis/formula_text.h"
#include "analysis/results_labels.h"
#include "document/model/cell_code.h"
#include "document/model/fixed_text.h"

namespace {

std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += '\t';
        line += fields[i];
    }
    return line + "\n";
}

// The words of a results label without the blanks that lay it out.
std::vector<std::string> labelWords(std::string_view label) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < label.size()) {
        while (at < label.size() && label[at] == ' ') ++at;
        const std::size_t start = at;
        while (at < label.size() && label[at] != ' ') ++at;
        if (at > start) words.emplace_back(label.substr(start, at - start));
    }
    return words;
}

struct ResultsRow {
    int line = 0;     // of the results screen
    int formula = 0;  // 0 for the statistics
    char value = 0;   // 'A', 'B', 'C' or 'r' of the formula
};

// The rows of the results table in the screen's order: A, B (C) and r of
// each formula, then the four statistics.
std::vector<ResultsRow> resultsRows() {
    std::vector<ResultsRow> rows;
    for (int k = 1; k <= FORMULA_COUNT; ++k) {
        const int first = 3 * k + 1;
        rows.push_back({first, k, 'A'});
        rows.push_back({first + 1, k, 'B'});
        if (k == 5) rows.push_back({first + 2, k, 'C'});
        rows.push_back({k == 5 ? first + 3 : first + 2, k, 'r'});
    }
    for (int line = RESULTS_LAST_LINE - 3; line <= RESULTS_LAST_LINE; ++line) rows.push_back({line, 0, 0});
    return rows;
}

// "一次回帰 y=A+Bx A": the formula's name, its equation as the chosen
// logarithms write it, and the value.
std::string resultsRowLabel(const ResultsRow& row, bool naturalLog) {
    if (row.formula == 0) return labelWords(resultsLabel(row.line, naturalLog)).front();
    const int first = 3 * row.formula + 1;
    const std::vector<std::string> equation = labelWords(resultsLabel(first, naturalLog));
    const std::vector<std::string> name = labelWords(resultsLabel(first + 1, naturalLog));
    return name.front() + " " + equation.front() + " " + row.value;
}

std::string resultsValue(const ResultsRow& row, int p, const Document& d, bool naturalLog) {
    if (d.pointCount[p] == 0) return {};
    if (row.formula == 0) {
        const SeriesStats& stats = d.seriesStats[p];
        const float values[] = {stats.minY, stats.maxY, stats.meanY, stats.sdY};
        return clipboardNumber(values[row.line - (RESULTS_LAST_LINE - 3)]);
    }
    const int k = row.formula;
    if (d.fitStatus[k][p] == -1) return {};
    switch (row.value) {
        case 'A':
            return clipboardNumber(shownCoefficients(k, d.coefA[k][p], d.coefB[k][p], naturalLog).a);
        case 'B':
            return clipboardNumber(shownCoefficients(k, d.coefA[k][p], d.coefB[k][p], naturalLog).b);
        case 'C':
            return clipboardNumber(d.coefC[p]);
        default:
            return clipboardNumber(d.corrR[k][p]);
    }
}

// Default names are padded on the left to stand right in their heading.
std::string seriesName(int k, const Document& d) {
    const std::string name = logicalName(k, d).trimmed();
    return name.substr(std::min(name.find_first_not_of(' '), name.size()));
}

}  // namespace

PastePlan planPaste(const PastedTable& table, const SheetCopy& copy, const Document& d, int row, int column) {
    PastePlan plan;
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        const int k = column + static_cast<int>(i);
        if (k <= d.seriesCount) plan.names.emplace_back(k, table.header[i]);
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const int target = row + static_cast<int>(r);
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const int k = column + static_cast<int>(c);
            if (target > d.maxRows || k > d.seriesCount) {
                ++plan.leftOut;
                continue;
            }
            const PastedCell& cell = table.rows[r][c];
            float stored = EMPTY_CELL;
            if (cell.kind == PastedKind::Number) {
                // A pasted number keeps or loses its cell as a typed one would.
                const std::optional<float> number = storableCell(cell.value);
                if (number) {
                    stored = *number;
                } else {
                    ++plan.unreadable;
                }
            } else if (cell.kind != PastedKind::Empty) {
                ++plan.unreadable;
            }
            const float old = copy.values[target][d.columnOrder[k]];
            if (!isEmptyCell(old) && old != stored) ++plan.overwritten;
            plan.cells.push_back({target, k, stored});
            plan.lastRow = std::max(plan.lastRow, target);
        }
    }
    return plan;
}

void applyPaste(const PastePlan& plan, SheetCopy& copy, Document& d) {
    for (const PastePlan::Cell& cell : plan.cells) {
        const int storage = d.columnOrder[cell.column];
        copy.values[cell.row][storage] = cell.stored;
        copy.texts[cell.row][storage] = sheetCellText(cell.stored);
    }
    for (const auto& [k, name] : plan.names) logicalName(k, d) = name;
}

std::string pasteReport(const PastePlan& plan) {
    const std::string left = std::to_string(plan.leftOut);
    const std::string unreadable = std::to_string(plan.unreadable);
    if (plan.leftOut > 0 && plan.unreadable > 0) {
        return "範囲外の " + left + " 個を除き、数値として扱えない " + unreadable +
               " 個を空欄にしました ....";
    }
    if (plan.leftOut > 0) return "範囲外の " + left + " 個のデータは貼り付けませんでした ....";
    if (plan.unreadable > 0) return "数値として扱えない " + unreadable + " 個のデータを空欄にしました ....";
    return {};
}

std::string clipboardNumber(double value) {
    if (!std::isfinite(value)) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string sheetClipboardText(const SheetCopy& copy, const Document& d) {
    std::vector<std::string> header;
    for (int k = 0; k <= d.seriesCount; ++k) header.push_back(seriesName(k, d));
    std::string text = joined(header);
    const int rows = lastUsedRow(copy);
    for (int row = 1; row <= rows; ++row) {
        std::vector<std::string> fields;
        for (int k = 0; k <= d.seriesCount; ++k) {
            const float cell = copy.values[row][d.columnOrder[k]];
            fields.push_back(isEmptyCell(cell) ? std::string() : clipboardNumber(cellFetch(cell)));
        }
        text += joined(fields);
    }
    return text;
}

std::string resultsClipboardText(const Document& d, const AppState& state) {
    const bool naturalLog = state.naturalLog != 0;
    std::vector<std::string> header{""};
    for (int p = 1; p <= d.seriesCount; ++p) header.push_back(seriesName(p, d));
    std::string text = joined(header);
    std::vector<ResultsRow> rows = resultsRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The best formula stands between the fits and the statistics.
        if (rows[i].formula == 0 && (i == 0 || rows[i - 1].formula != 0)) {
            std::vector<std::string> best{"最適式"};
            for (int p = 1; p <= d.seriesCount; ++p) {
                best.push_back(d.pointCount[p] == 0 ? std::string()
                                                    : FormulaText(0, p, d.bestFormula[p], d, state));
            }
            text += joined(best);
        }
        std::vector<std::string> fields{resultsRowLabel(rows[i], naturalLog)};
        for (int p = 1; p <= d.seriesCount; ++p) fields.push_back(resultsValue(rows[i], p, d, naturalLog));
        text += joined(fields);
    }
    return text;
}

std::string estimatesClipboardText(const std::vector<EstimateRow>& rows, std::string_view activeSeries,
                                   const Document& d, const AppState& state) {
    std::string text;
    std::vector<std::string> header{seriesName(0, d)};
    for (const char digit : activeSeries) {
        const int p = digit - '0';
        text += joined({seriesName(p, d), FormulaText(0, p, d.bestFormula[p], d, state)});
        header.push_back(seriesName(p, d));
    }
    text += "\n" + joined(header);
    for (const EstimateRow& row : rows) {
        std::vector<std::string> fields{clipboardNumber(row.x)};
        for (const auto& [p, y] : row.estimates) fields.push_back(y ? clipboardNumber(*y) : std::string());
        text += joined(fields);
    }
    return text;
}
