#include "platform/basic_number.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <string>

namespace {

bool is_digit(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

bool is_exponent_letter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

}  // namespace

BasicNumber scan_basic_number(std::string_view text) {
    std::string number;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) number += text[pos++];
    std::size_t digits = 0;
    for (; is_digit(text, pos); ++pos, ++digits) number += text[pos];
    if (pos < text.size() && text[pos] == '.') {
        number += text[pos++];
        for (; is_digit(text, pos); ++pos, ++digits) number += text[pos];
    }
    if (digits == 0) return BasicNumber{};
    if (pos < text.size() && is_exponent_letter(text[pos])) {
        std::size_t at = pos + 1;
        std::string exponent = "e";
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) exponent += text[at++];
        if (is_digit(text, at)) {
            for (; is_digit(text, at); ++at) exponent += text[at];
            number += exponent;
            pos = at;
        }
    }
    // The C locale keeps the point the decimal mark whatever the host uses.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    BasicNumber out;
    out.value = strtod_l(number.c_str(), nullptr, c_locale);
    out.length = pos;
    // A value that is merely subnormal is kept as it is; only one lost
    // altogether counts as too small.
    if (errno == ERANGE && std::isinf(out.value)) {
        out.range = NumberRange::TooLarge;
    } else if (errno == ERANGE && out.value == 0.0) {
        out.range = NumberRange::TooSmall;
    }
    return out;
}
