#include "analysis/estimate_screen_values.h"

#include <array>
#include <cmath>

#include "analysis/data_sheet_cells.h"
#include "document/model/number_text.h"
#include "platform/text_screen.h"

namespace {
constexpr std::array<std::string_view, FORMULA_COUNT> FORMULA_NAMES = {"1.一次", "2.指数", "3.対数", "4.羃乗",
                                                                       "5.二次"};
constexpr std::size_t LONGEST_TEXT = 12;
}  // namespace

std::string activeSeries(const Document& d) {
    std::string digits;
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) {
        if (d.pointCount[p] > 0) digits += static_cast<char>('0' + p);
    }
    return digits;
}

int lastEstimateLine(int seriesCount) {
    return 23 - seriesCount;
}

int formulaLine(int seriesCount, int p) {
    return 23 - seriesCount + p;
}

int estimateColumn(int p) {
    return 12 * p - 3;
}

int formulaNameColumn(int p) {
    return 12 * p;
}

std::string_view formulaName(int k) {
    if (k < 1 || k > FORMULA_COUNT) return {};
    return FORMULA_NAMES[static_cast<std::size_t>(k - 1)];
}

std::string estimateText(float y, bool overflow) {
    std::string text = overflow ? " OverFlow" : numberTextWithin(y, LONGEST_TEXT);
    text.resize(ESTIMATE_TEXT_WIDTH, ' ');
    return text;
}

std::string estimateTextOnLine(const std::string& text, int p) {
    const int room = CONSOLE_COLUMNS - estimateColumn(p) + 1;
    if (room <= 0) return {};
    return text.substr(0, static_cast<std::size_t>(room));
}

TypedX typedX(std::string_view text) {
    TypedX typed;
    typed.empty = text.find_first_not_of(' ') == std::string_view::npos;
    typed.x = static_cast<float>(textNumberValue(text));
    typed.overflow = std::isinf(typed.x);
    return typed;
}
