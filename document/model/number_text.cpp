#include "document/model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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
