#include "document/model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "document/model/cell_code.h"

namespace {

struct DecimalDigits {
    std::string digits;  // significant digits without trailing zeros
    int exponent = 0;    // of the first digit: value = d.ddd * 10^exponent
};

DecimalDigits parseDigits(const char* text) {
    const std::string_view view(text);
    const std::size_t e_pos = view.find('e');
    DecimalDigits out;
    for (const char c : view.substr(0, e_pos)) {
        if (c != '.') {
            out.digits += c;
        }
    }
    while (out.digits.size() > 1 && out.digits.back() == '0') {
        out.digits.pop_back();
    }
    out.exponent = std::atoi(text + e_pos + 1);
    return out;
}

// The fewest significant digits, up to the precision's limit, whose text reads
// back to the same value: 1e-20 is "1D-20", not 9.999999999999999D-21, while a
// third still shows all its digits. to_chars rounds the exact binary value and
// ignores the locale.
template <typename Real>
DecimalDigits decimalDigits(Real magnitude, int limit) {
    char buffer[64] = {};
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific);
    *result.ptr = '\0';
    DecimalDigits shortest = parseDigits(buffer);
    if (static_cast<int>(shortest.digits.size()) <= limit) {
        return shortest;
    }
    result = std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific,
                           limit - 1);
    *result.ptr = '\0';
    return parseDigits(buffer);
}

std::string positional(const DecimalDigits& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        return "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    const int whole = d.exponent + 1;
    if (count <= whole) {
        return d.digits + std::string(static_cast<std::size_t>(whole - count), '0');
    }
    return d.digits.substr(0, static_cast<std::size_t>(whole)) + "." +
           d.digits.substr(static_cast<std::size_t>(whole));
}

std::string exponential(const DecimalDigits& d, char letter) {
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        out += "." + d.digits.substr(1);
    }
    char exponent[16] = {};
    std::snprintf(exponent, sizeof exponent, "%c%c%02d", letter, d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return out + exponent;
}

template <typename Real>
std::string formatNumber(Real value, int significant, char letter) {
    const std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
    if (value == 0) {
        return " 0";
    }
    // A document never holds these; the texts only keep a stray one visible.
    if (std::isnan(value)) {
        return " NAN";
    }
    if (std::isinf(value)) {
        return sign + "INF";
    }
    const DecimalDigits d = decimalDigits<Real>(std::fabs(value), significant);
    const int count = static_cast<int>(d.digits.size());
    // Digit places the positional form needs: the whole part or the leading
    // zeros of a fraction count as well as the significant digits.
    const int places = d.exponent >= 0 ? std::max(d.exponent + 1, count) : count - d.exponent - 1;
    if (places <= significant) {
        return sign + positional(d);
    }
    return sign + exponential(d, letter);
}

}  // namespace

std::string numberText(float value) {
    return formatNumber(value, 7, 'E');
}

std::string numberText(double value) {
    return formatNumber(value, 16, 'D');
}

std::string numberText(int value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string fileNumberText(float value) {
    const std::string text = numberText(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

std::string fileNumberText(double value) {
    const std::string text = numberText(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

float CellValue(float value, int storing) {
    return storing != 0 ? cellStore(value) : cellFetch(value);
}

namespace {

// 1, 2, 4, 5 and 10 are the leading digits a scale may use; every other
// digit moves to the nearest of them.
double snapLeadingDigit(double m) {
    const double magnitude = std::fabs(m);
    double snapped = magnitude;
    if (magnitude == 3.0) {
        snapped = 2.0;
    } else if (magnitude == 6.0 || magnitude == 7.0) {
        snapped = 5.0;
    } else if (magnitude > 7.0) {
        snapped = 10.0;
    }
    return m < 0 ? -snapped : snapped;
}

// Scales by 10^e exactly where the power of ten is exact, which keeps a
// decimal half (0.125 to two digits) a half. The scale of a subnormal value
// lies beyond the double range, so it is applied in two steps.
double scaleDown(double value, int e) {
    constexpr int LARGEST_SAFE_POWER = 300;
    if (e < -LARGEST_SAFE_POWER) {
        return value * std::pow(10.0, LARGEST_SAFE_POWER) * std::pow(10.0, -e - LARGEST_SAFE_POWER);
    }
    return e >= 0 ? value / std::pow(10.0, e) : value * std::pow(10.0, -e);
}

}  // namespace

float RoundSignificant(float value, int digits) {
    const bool snapping = digits > 9;
    if (snapping) {
        digits = 1;
    }
    if (value == 0.0f || !std::isfinite(value)) {
        return value;
    }
    // The single-precision logarithm may land just below an integer for a
    // power of ten; m then has one digit more, which the result does not mind.
    const float log10_value = std::log(std::fabs(value)) / std::log(10.0f);
    const int e = static_cast<int>(std::floor(log10_value)) - digits + 1;
    double m = std::nearbyint(scaleDown(value, e));
    if (snapping) {
        m = snapLeadingDigit(m);
    }
    for (int i = 0; i < std::abs(e); ++i) {
        m = e > 0 ? m * 10.0 : m / 10.0;
    }
    return static_cast<float>(m);
}

namespace {

// The decimal digits of a magnitude rounded to `digits` significant digits,
// halves away from zero. Sixty digits hold a double's expansion far beyond
// any digit that could tip the rounding, so a decimal half such as 12345 to
// four digits is seen as the half it is.
DecimalDigits roundedDigits(double magnitude, int digits) {
    char buffer[96] = {};
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 60);
    *result.ptr = '\0';
    DecimalDigits exact;
    const char* e = std::strchr(buffer, 'e');
    for (const char* c = buffer; c < e; ++c) {
        if (*c != '.') exact.digits += *c;
    }
    exact.exponent = std::atoi(e + 1);
    DecimalDigits out;
    out.exponent = exact.exponent;
    out.digits = exact.digits.substr(0, static_cast<std::size_t>(digits));
    if (exact.digits[static_cast<std::size_t>(digits)] >= '5') {
        int i = digits - 1;
        while (i >= 0 && out.digits[static_cast<std::size_t>(i)] == '9') {
            out.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            // 9.9996 to four digits carries into a new digit: 10.00.
            out.digits.insert(0, "1");
            out.digits.pop_back();
            ++out.exponent;
        } else {
            ++out.digits[static_cast<std::size_t>(i)];
        }
    }
    return out;
}

double digitsValue(const DecimalDigits& d) {
    const std::string text =
        d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

double roundShown(double value, int digits) {
    if (value == 0.0 || !std::isfinite(value) || digits < 1) {
        return value;
    }
    const double magnitude = digitsValue(roundedDigits(std::fabs(value), std::min(digits, 17)));
    return value < 0 ? -magnitude : magnitude;
}

std::string numberTextWithin(float value, std::size_t width) {
    std::string text = numberText(value);
    for (int digits = 6; digits >= 1 && text.size() > width; --digits) {
        text = numberText(static_cast<float>(roundShown(value, digits)));
    }
    return text;
}

std::string FormatScientific(double value) {
    if (value == 0.0) {
        return " 0.000   ";
    }
    if (!std::isfinite(value)) {
        return numberText(value);
    }
    const std::string sign = value < 0 ? "-" : " ";
    // The exponent decides how many digits the nine characters leave, and
    // rounding may carry into the next exponent, so the digits are taken
    // again when the carry makes the exponent longer or shorter.
    const auto exponentChars = [](int e) {
        const int ae = std::abs(e);
        return 1 + (ae > 9 ? 1 : 0) + (ae > 99 ? 1 : 0) + (e < 0 ? 1 : 0);
    };
    const auto shownDigits = [&](int e) {
        return e == 0 || exponentChars(e) == 1 ? 4 : 6 - exponentChars(e);
    };
    const double magnitude = std::fabs(value);
    DecimalDigits d = roundedDigits(magnitude, 4);
    DecimalDigits rounded = roundedDigits(magnitude, shownDigits(d.exponent));
    if (shownDigits(rounded.exponent) != static_cast<int>(rounded.digits.size())) {
        // Carried into an exponent with room for more digits: 9.995E-10
        // becomes 1.00E-9, written with the digits that exponent allows.
        rounded.digits.resize(static_cast<std::size_t>(shownDigits(rounded.exponent)), '0');
    }
    d = rounded;
    std::string mantissa = sign + d.digits.substr(0, 1) + "." + d.digits.substr(1);
    if (d.exponent == 0) {
        return mantissa;
    }
    return mantissa + "E" + std::to_string(d.exponent);
}
