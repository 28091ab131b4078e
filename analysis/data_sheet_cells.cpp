#include "analysis/data_sheet_cells.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "document/model/cell_code.h"
#include "document/model/fixed_text.h"
#include "document/model/number_text.h"

namespace {

constexpr std::size_t SHORT_HEAD = 7;
constexpr std::size_t SHORT_TAIL = 4;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest prefix that is a number, blanks removed and the exponent
// letter D written as E, ready for from_chars.
std::string numberPrefix(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        if (c != ' ' && c != '\t') compact += c;
    }
    std::string out;
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        if (compact[i] == '-') out += '-';
        ++i;
    }
    const std::size_t mantissa_start = out.size();
    while (i < compact.size() && isDigit(compact[i])) out += compact[i++];
    if (i < compact.size() && compact[i] == '.') {
        out += compact[i++];
        while (i < compact.size() && isDigit(compact[i])) out += compact[i++];
    }
    if (out.find_first_of("0123456789", mantissa_start) == std::string::npos) return std::string();
    if (i < compact.size() && std::strchr("EeDd", compact[i]) != nullptr) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent += compact[j++];
        const std::size_t start = j;
        while (j < compact.size() && isDigit(compact[j])) exponent += compact[j++];
        if (j > start) out += exponent;
    }
    return out;
}

}  // namespace

std::string withoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string sheetCellText(float stored) {
    if (stored == ZERO_CODE) return "0" + std::string(SHEET_CELL_WIDTH - 1, ' ');
    if (isEmptyCell(stored)) return std::string(SHEET_CELL_WIDTH, ' ');
    std::string text = withoutLeadingBlanks(numberText(stored));
    if (text.size() > static_cast<std::size_t>(SHEET_CELL_WIDTH)) {
        text = text.substr(0, SHORT_HEAD) + text.substr(text.size() - SHORT_TAIL);
    }
    // Number texts are plain ASCII, so padding is all the fitting they need.
    text.resize(SHEET_CELL_WIDTH, ' ');
    return text;
}

double textNumberValue(std::string_view text) {
    const std::string prefix = numberPrefix(text);
    if (prefix.empty()) return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; the exponent's sign tells whether
        // it was too large or too small. A number too small for a double is
        // still not zero, so it must not pass as a typed 0.
        const bool tiny = prefix.find("e-") != std::string::npos;
        const double magnitude =
            tiny ? std::numeric_limits<double>::denorm_min() : std::numeric_limits<double>::infinity();
        return prefix[0] == '-' ? -magnitude : magnitude;
    }
    return value;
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
