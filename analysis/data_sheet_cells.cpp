#include "analysis/data_sheet_cells.h"

#include <cmath>
#include <limits>

#include "document/model/cell_code.h"
#include "document/model/fixed_text.h"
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
    const double value = textNumberValue(text);
    const auto single = static_cast<float>(value);
    // Beyond the largest float32 the number would become infinite; below the
    // smallest it would vanish into a typed zero. Both would lose what the
    // user typed, so both are refused.
    if (std::isinf(single) || (single == 0.0f && value != 0.0)) return TypedCell{0.0f, true};
    return TypedCell{cellStore(single), false};
}
