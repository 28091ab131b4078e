#include "analysis/data_sheet_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "document/model/cell_code.h"
#include "document/model/fixed_text.h"
#include "document/model/mode_codes.h"
#include "document/model/number_text.h"
#include "platform/basic_number.h"

std::string withoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string sheetCellText(float stored) {
    if (stored == ZERO_CODE) return "0" + std::string(SHEET_CELL_WIDTH - 1, ' ');
    if (isEmptyCell(stored)) return std::string(SHEET_CELL_WIDTH, ' ');
    // The blank before a value that is not negative is not shown, so it
    // does not count against the width.
    const std::size_t room = SHEET_CELL_WIDTH + (stored < 0 ? 0 : 1);
    std::string text = withoutLeadingBlanks(numberTextWithin(stored, room));
    // Number texts are plain ASCII, so padding is all the fitting they need.
    text.resize(SHEET_CELL_WIDTH, ' ');
    return text;
}

double textNumberValue(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        if (c != ' ' && c != '\t') compact += c;
    }
    const BasicNumber number = scan_basic_number(compact);
    // A number too small for a double is still not zero, so it must not pass
    // as a typed 0.
    if (number.range == NumberRange::TooSmall) {
        return std::copysign(std::numeric_limits<double>::denorm_min(), number.value);
    }
    return number.value;
}

TypedCell typedCellValue(std::string_view text) {
    if (trimRight(text).find_first_not_of(' ') == std::string::npos) return TypedCell{EMPTY_CELL, false};
    // Beyond the largest float32 the number would become infinite; below the
    // smallest it would vanish into a typed zero. Both would lose what the
    // user typed, so both are refused.
    const std::optional<float> cell = storableCell(textNumberValue(text));
    if (!cell) return TypedCell{0.0f, true};
    return TypedCell{*cell, false};
}

SheetCopy makeSheetCopy(const Document& d) {
    SheetCopy copy;
    const auto rows = static_cast<std::size_t>(d.maxRows) + 1;
    copy.values.assign(rows, TableRow{});
    copy.texts.assign(rows, {});
    for (int row = 1; row <= d.rowCount && row < static_cast<int>(d.dataTable.size()); ++row) {
        copy.values[row] = d.dataTable[row];
    }
    rebuildSheetTexts(copy, d.maxRows);
    return copy;
}

void rebuildSheetTexts(SheetCopy& copy, int rowCount) {
    for (int row = 1; row <= rowCount && row < static_cast<int>(copy.values.size()); ++row) {
        for (int column = 0; column < STORAGE_COLUMNS; ++column) {
            copy.texts[row][column] = sheetCellText(copy.values[row][column]);
        }
    }
}

int lastUsedRow(const SheetCopy& copy) {
    for (int row = static_cast<int>(copy.values.size()) - 1; row >= 1; --row) {
        for (const float cell : copy.values[row]) {
            if (!isEmptyCell(cell)) return row;
        }
    }
    return 0;
}

void writeBackSheet(const SheetCopy& copy, Document& d) {
    const int rows = lastUsedRow(copy);
    resizeTable(rows, d);
    for (int row = 1; row <= rows; ++row) d.dataTable[row] = copy.values[row];
}

int usableRowCount(const Document& d) {
    int usable = 0;
    for (int row = 1; row <= d.rowCount; ++row) {
        const TableRow& cells = d.dataTable[row];
        if (isEmptyCell(cells[d.columnOrder[0]])) continue;
        for (int series = 1; series <= d.seriesCount; ++series) {
            if (!isEmptyCell(cells[d.columnOrder[series]])) {
                ++usable;
                break;
            }
        }
    }
    return usable;
}

namespace {

bool onFirstLine(const SheetCursor& c) {
    return c.row - c.topRow == 1;
}

bool onLastLine(const SheetCursor& c) {
    return c.row - c.topRow == SHEET_DATA_LINES;
}

SheetMove left(SheetCursor c, int lastCol) {
    if (c.col > 0) {
        --c.col;
        return {c};
    }
    if (c.row == 1) return {c, SheetRedraw::None, true};
    const bool first = onFirstLine(c);
    c.col = lastCol;
    --c.row;
    if (!first) return {c};
    --c.topRow;
    return {c, SheetRedraw::DataLines};
}

SheetMove up(SheetCursor c) {
    if (c.row <= 1) return {c};
    const bool first = onFirstLine(c);
    --c.row;
    if (!first) return {c};
    --c.topRow;
    return {c, SheetRedraw::DataLines};
}

SheetMove down(SheetCursor c, int maxRows) {
    if (c.row >= maxRows) return {c, SheetRedraw::None, true};
    const bool last = onLastLine(c);
    ++c.row;
    if (!last) return {c};
    ++c.topRow;
    return {c, SheetRedraw::ScrollOne};
}

SheetMove next(SheetCursor c, int lastCol, int maxRows) {
    if (c.col < lastCol) {
        ++c.col;
        return {c};
    }
    if (c.row >= maxRows) return {c, SheetRedraw::None, true};
    c.col = 0;
    return down(c, maxRows);
}

// A page of twenty rows; at the first or last page the cursor goes to the
// first or last row instead.
SheetMove rollDown(SheetCursor c) {
    if (c.row <= 1) return {c};
    if (c.topRow == 0) {
        c.row = 1;
        return {c};
    }
    const int top = std::max(0, c.topRow - SHEET_DATA_LINES);
    c.row -= c.topRow - top;
    c.topRow = top;
    return {c, SheetRedraw::DataLines};
}

SheetMove rollUp(SheetCursor c, int maxRows) {
    if (c.row >= maxRows) return {c};
    const int lastTop = maxRows - SHEET_DATA_LINES;
    if (c.topRow == lastTop) {
        c.row = maxRows;
        return {c};
    }
    const int top = std::min(lastTop, c.topRow + SHEET_DATA_LINES);
    c.row += top - c.topRow;
    c.topRow = top;
    return {c, SheetRedraw::DataLines};
}

}  // namespace

SheetMove moveSheetCursor(SheetCursor cursor, SheetMoveKey key, int lastCol, int maxRows) {
    switch (key) {
        case SheetMoveKey::Left:
            return left(cursor, lastCol);
        case SheetMoveKey::Up:
            return up(cursor);
        case SheetMoveKey::Down:
            return down(cursor, maxRows);
        case SheetMoveKey::Next:
            return next(cursor, lastCol, maxRows);
        case SheetMoveKey::RollDown:
            return rollDown(cursor);
        case SheetMoveKey::RollUp:
            return rollUp(cursor, maxRows);
    }
    return {cursor};
}

namespace {

constexpr int KEY_F1 = 59;
constexpr int KEY_SHIFT_F1 = 84;

SheetCommand moveCommand(SheetMoveKey move) {
    SheetCommand command{SheetKey::Move};
    command.move = move;
    return command;
}

SheetCommand specialCommand(int number) {
    switch (number) {
        case KEY_F1:
            return {SheetKey::New, ModeNew, ModeSaveThenNew};
        case KEY_SHIFT_F1:
            return {SheetKey::New, ModeNewKeep, ModeSaveThenNewKeep};
        case 85:
            return {SheetKey::FileName};
        case 60:
            return {SheetKey::Items};
        case 61:
        case 62:
        case 63:
        case 64:
        case 65:
            // f･3 results, f･4 estimates, f･5 graph settings, f･6 load, f･7 save.
            return {SheetKey::LeaveFor, static_cast<int16_t>(number - 58)};
        case 88:
        case 89:
        case 90:
            // SHIFT+f･5 draw, SHIFT+f･6 load and draw, SHIFT+f･7 save and quit.
            return {SheetKey::LeaveFor, static_cast<int16_t>(number - 73)};
        case 66:
            return {SheetKey::SortByX};
        case 91:
            return {SheetKey::SortByY1};
        case 68:
            return {SheetKey::Print};
        case 75:
            return moveCommand(SheetMoveKey::Left);
        case 72:
            return moveCommand(SheetMoveKey::Up);
        case 80:
            return moveCommand(SheetMoveKey::Down);
        case 77:
            return moveCommand(SheetMoveKey::Next);
        case 73:
            return moveCommand(SheetMoveKey::RollDown);
        case 81:
            return moveCommand(SheetMoveKey::RollUp);
        case static_cast<int>(KeyNumber::Paste):
            return {SheetKey::Paste};
        case static_cast<int>(KeyNumber::Copy):
            return {SheetKey::Copy};
        default:
            return {};
    }
}

}  // namespace

SheetCommand sheetCommandOf(const Key& key) {
    if (key.size() == 2 && key[0] == '\0') return specialCommand(static_cast<unsigned char>(key[1]));
    if (key == "\r" || key == "\t") return moveCommand(SheetMoveKey::Next);
    if (key == "\x1b") return {SheetKey::Escape};
    return {};
}

namespace {

struct SortPass {
    std::vector<TableRow>& values;
    int rowCount = 0;
    int seriesCount = 0;
    const std::array<int16_t, STORAGE_COLUMNS>& columnOrder;

    void exchangeRows(int upper, int lower) {
        for (int c = 0; c <= seriesCount; ++c) {
            const auto storage = static_cast<std::size_t>(columnOrder[c]);
            std::swap(values[upper][storage], values[lower][storage]);
        }
    }

    // One stable insertion sort on one key column. A row with an empty key
    // stops where it is, and an empty key above counts as larger, which sinks
    // the empty keys without disturbing their order.
    void run(int keyColumn) {
        const auto key = static_cast<std::size_t>(columnOrder[keyColumn]);
        for (int start = 2; start <= rowCount; ++start) {
            for (int row = start; row > 1; --row) {
                const float own = values[row][key];
                const float above = values[row - 1][key];
                if (isEmptyCell(own)) break;
                if (!isEmptyCell(above) && !(cellFetch(above) > cellFetch(own))) break;
                exchangeRows(row - 1, row);
            }
        }
    }
};

}  // namespace

void sortSheetRows(std::vector<TableRow>& values, int rowCount, int seriesCount,
                   const std::array<int16_t, STORAGE_COLUMNS>& columnOrder, SortMainKey mainKey) {
    SortPass pass{values, rowCount, seriesCount, columnOrder};
    // Stable passes from the least significant key to the main one.
    if (mainKey == SortMainKey::Y1) pass.run(0);
    for (int series = seriesCount; series >= 1; --series) pass.run(series);
    if (mainKey == SortMainKey::X) pass.run(0);
}
