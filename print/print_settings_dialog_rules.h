#pragma once
// The working copy of the print settings form and the rules that change it,
// kept apart from the screen so that they can be tried directly.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The form stands on rows 10 to 24, 74 columns wide from column 5.
inline constexpr int PRINT_DIALOG_TOP = 10;
inline constexpr int PRINT_DIALOG_LEFT = 5;
inline constexpr int PRINT_DIALOG_LINES = 15;
inline constexpr int PRINT_DIALOG_WIDTH = 74;
inline constexpr int PRINT_COMMENT_LINES = 5;

// Fields 1 to 6 of the form: printer, figure size, and whether the file
// name, the date, the formulas and the comments are printed.
inline constexpr int PRINT_DIGIT_FIELDS = 6;
inline constexpr int PRINTER_FIELD = 1;
inline constexpr int SIZE_FIELD = 2;

inline constexpr char PC_PR201 = '1';
inline constexpr char ESC_P = '2';
inline constexpr char LIPS = '3';

struct PrintChoices {
    std::array<char, PRINT_DIGIT_FIELDS> digits{'1', '0', '0', '0', '0', '0'};  // field f at [f - 1]

    char digit(int field) const { return digits[static_cast<size_t>(field - 1)]; }
    char& digit(int field) { return digits[static_cast<size_t>(field - 1)]; }
};

PrintChoices printChoicesOf(int16_t printFlags);
int16_t printFlagsOf(const PrintChoices& choices);

// The digits a field takes; the size field's depend on the printer chosen.
std::string_view allowedDigits(const PrintChoices& choices, int field);
// What the sizes mean for a printer, shown beside the size field. All of
// them are padded to one width, so a shorter text hides a longer one.
std::string sizeOptionText(char printer);

// The outcome of a digit typed into a field.
enum class DigitTyped { Refused, Taken, SizeChanged };
// Takes the digit when the field allows it. A new printer that cannot print
// the chosen size moves the size to one it can: ESC/P has only the first
// reduction, the others start from the normal size.
DigitTyped typeDigit(PrintChoices& choices, int field, char digit);

// The fifteen lines of the form, frames included; line k is at row 9 + k.
std::vector<std::string> printSettingsBoxText();
