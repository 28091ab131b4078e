#pragma once
// The numbers of the machine's BASIC as texts hold them: an optional sign,
// digits with or without a point (".5", "2."), and an exponent after E or D
// ("1E5", "1.5D-3"). The data sheet, the dialogs and the file readers all
// scan a number this way; what a blank means, and what becomes of a number
// beyond the range of a double, each of them decides for itself.

#include <cstddef>
#include <string_view>

enum class NumberRange {
    Fits,
    TooLarge,  // the value is an infinity of the number's sign
    TooSmall,  // a number that is not zero, read as a zero of its sign
};

struct BasicNumber {
    double value = 0.0;
    NumberRange range = NumberRange::Fits;
    // Bytes of the text that belong to the number; 0 when the text does not
    // start with one, and the value is then 0.
    std::size_t length = 0;
};

// The number at the very start of text (a blank is not skipped). It runs as far
// as it is a number, so "2.5X" is 2.5 and an exponent letter without digits
// after it ("1E", "1E+") is not part of it. A mantissa needs a digit: "-",
// "." and "E5" are no number.
BasicNumber scan_basic_number(std::string_view text);
