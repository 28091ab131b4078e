#include "analysis/results_labels.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

struct LabelLine {
    std::string_view band;
    std::string_view common;
    std::string_view natural;
};

constexpr std::array<LabelLine, RESULTS_LAST_LINE - RESULTS_FIRST_LINE + 1> LABELS = {{
    {"    ", "    y=A+Bx          A ", "    y=A+Bx          A "},
    {"    ", "    一次回帰        B ", "    一次回帰        B "},
    {"    ", "                    r ", "                    r "},
    {"    ", "    logy=A+Bx       A ", "    lny=A+Bx        A "},
    {" 回 ", "    指数回帰        B ", "    指数回帰        B "},
    {" 帰 ", "                    r ", "                    r "},
    {" 分 ", "    y=A+Blogx       A ", "    y=A+Blnx        A "},
    {" 析 ", "    対数回帰        B ", "    対数回帰        B "},
    {" 結 ", "                    r ", "                    r "},
    {" 果 ", "    logy=A+Blogx    A ", "    lny=A+Blnx      A "},
    {"    ", "    べき乗回帰      B ", "    べき乗回帰      B "},
    {"    ", "                    r ", "                    r "},
    {"    ", "                    A ", "                    A "},
    {"    ", "    y=Ax^2+Bx+C     B ", "    y=Ax^2+Bx+C     B "},
    {"    ", "    二次回帰        C ", "    二次回帰        C "},
    {"    ", "                    r ", "                    r "},
    {" 統 ", "    最小値            ", "    最小値            "},
    {" 計 ", "    最大値            ", "    最大値            "},
    {" 値 ", "    平均値            ", "    平均値            "},
    {"    ", "    標準偏差          ", "    標準偏差          "},
}};

const LabelLine& labelLine(int line) {
    static constexpr LabelLine blank{"    ", "                      ", "                      "};
    if (line < RESULTS_FIRST_LINE || line > RESULTS_LAST_LINE) return blank;
    return LABELS[static_cast<std::size_t>(line - RESULTS_FIRST_LINE)];
}

}  // namespace

std::string_view resultsBand(int line) {
    return labelLine(line).band;
}

std::string_view resultsLabel(int line, bool naturalLog) {
    const LabelLine& label = labelLine(line);
    return naturalLog ? label.natural : label.common;
}

ShownCoefficients shownCoefficients(int formula, double a, double b, bool naturalLog) {
    if (naturalLog) return {a, b};
    constexpr double LN10 = std::numbers::ln10;
    switch (formula) {
        case 2:  // ln y = A + Bx
            return {a / LN10, b / LN10};
        case 3:  // y = A + B ln x
            return {a, b * LN10};
        case 4:  // ln y = A + B ln x
            return {a / LN10, b};
        default:
            return {a, b};
    }
}

// A float32 means its 7 significant digits: 0.98765 is shown as 0.9877 even
// though the binary value lies just below the half, so the rounding to four
// decimals is done on those decimal digits, halves away from zero.
std::string correlationText(float r) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%.6e", std::fabs(static_cast<double>(r)));
    long long digits = text[0] - '0';
    for (int i = 2; i <= 7; ++i) digits = digits * 10 + (text[i] - '0');
    // digits x 10^(exponent - 6) in units of 10^-4.
    const int shift = std::atoi(text + 9) - 2;
    long long units = 0;
    if (shift >= 0) {
        units = shift > 6 ? -1 : digits;
        for (int i = 0; i < shift && units >= 0; ++i) units *= 10;
    } else if (shift > -18) {
        long long divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        units = (digits + divisor / 2) / divisor;
    }
    // "##" holds a sign and one digit, or two digits without a sign; a larger
    // value is marked with "%" as the format marks an overflowing field.
    const bool negative = r < 0.0f;
    const long long whole = units / 10000;
    std::snprintf(text, sizeof text, "%s%lld.%04lld", negative ? "-" : "", whole, units % 10000);
    std::string shown = text;
    if (units < 0 || shown.size() > 7) return "%" + shown;
    return std::string(7 - shown.size(), ' ') + shown;
}
