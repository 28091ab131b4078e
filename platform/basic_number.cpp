#include "platform/basic_number.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Every power of ten up to 10^22 is a double exactly.
constexpr std::array<double, 23> EXACT_POWERS_OF_TEN = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
constexpr uint64_t EXACT_MANTISSA_LIMIT = uint64_t{1} << 53;
// Far beyond any exponent a double can take, yet far from overflowing.
constexpr int64_t EXPONENT_CAP = 100000;

bool is_digit(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

bool is_exponent_letter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// The digits of the mantissa as one integer while it stays a double
// exactly, and how many of them stand after the point.
struct Mantissa {
    uint64_t digits = 0;
    bool exact = true;
    int64_t fraction_digits = 0;
    void add(char digit) {
        if (digits >= (EXACT_MANTISSA_LIMIT - 9) / 10) exact = false;
        digits = digits * 10 + static_cast<uint64_t>(digit - '0');
    }
};

// A mantissa and a power of ten that are both doubles exactly give the
// correctly rounded value in one multiplication or division, which is what
// strtod gives for the same text; most numbers in a table are of this kind.
bool exact_value(const Mantissa& mantissa, int64_t exponent, bool negative, double& value) {
    if (!mantissa.exact) return false;
    const int64_t power = exponent - mantissa.fraction_digits;
    if (mantissa.digits != 0 && (power < -22 || power > 22)) return false;
    value = static_cast<double>(mantissa.digits);
    if (mantissa.digits != 0) {
        const double scale = EXACT_POWERS_OF_TEN[static_cast<std::size_t>(power < 0 ? -power : power)];
        value = power < 0 ? value / scale : value * scale;
    }
    if (negative) value = -value;
    return true;
}

}  // namespace

BasicNumber scan_basic_number(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    Mantissa mantissa;
    std::size_t digits = 0;
    for (; is_digit(text, pos); ++pos, ++digits) mantissa.add(text[pos]);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        for (; is_digit(text, pos); ++pos, ++digits, ++mantissa.fraction_digits) mantissa.add(text[pos]);
    }
    if (digits == 0) return BasicNumber{};
    const std::size_t mantissa_end = pos;
    std::size_t exponent_digits = 0;  // where the exponent's sign or digits start
    int64_t exponent = 0;
    if (pos < text.size() && is_exponent_letter(text[pos])) {
        std::size_t at = pos + 1;
        const bool below = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (is_digit(text, at)) {
            for (; is_digit(text, at); ++at) {
                exponent = std::min(exponent * 10 + (text[at] - '0'), EXPONENT_CAP);
            }
            if (below) exponent = -exponent;
            exponent_digits = pos + 1;
            pos = at;
        }
    }
    BasicNumber out;
    out.length = pos;
    if (exact_value(mantissa, exponent, negative, out.value)) return out;
    std::string number(text.substr(0, mantissa_end));
    if (exponent_digits != 0) {
        number += 'e';
        number += text.substr(exponent_digits, pos - exponent_digits);
    }
    // The C locale keeps the point the decimal mark whatever the host uses.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    out.value = strtod_l(number.c_str(), nullptr, c_locale);
    // A value that is merely subnormal is kept as it is; only one lost
    // altogether counts as too small.
    if (errno == ERANGE && std::isinf(out.value)) {
        out.range = NumberRange::TooLarge;
    } else if (errno == ERANGE && out.value == 0.0) {
        out.range = NumberRange::TooSmall;
    }
    return out;
}
