#pragma once
// The form while it is open, and the three kinds of field it is made of.
// Each field handler edits the current row once and leaves the row to go to
// next, or the way the form was left.

#include <array>
#include <cstdint>

#include "console/edit_field.h"
#include "document/model/fixed_text.h"
#include "platform/keyboard.h"
#include "print/print_settings_dialog_state.h"

inline constexpr int PRINT_DIALOG_TOP = 10;
inline constexpr int PRINT_DIALOG_LEFT = 5;
inline constexpr int PRINT_DIALOG_LINES = 15;
inline constexpr int PRINT_DIALOG_WIDTH = 74;

inline constexpr int FIRST_DIGIT_ROW = 11;
inline constexpr int LAST_DIGIT_ROW = FIRST_DIGIT_ROW + PRINT_DIGIT_FIELDS - 1;
inline constexpr int FILE_NAME_ROW = 17;
inline constexpr int FIRST_COMMENT_ROW = 19;
inline constexpr int PRINT_COMMENT_LINES = 5;
inline constexpr int LAST_COMMENT_ROW = FIRST_COMMENT_ROW + PRINT_COMMENT_LINES - 1;
inline constexpr int FIELD_COL = 20;
inline constexpr int COMMENT_COL = 9;
inline constexpr int COMMENT_WIDTH = 67;
inline constexpr int SIZE_OPTION_ROW = FIRST_DIGIT_ROW + SIZE_FIELD - 1;
inline constexpr int SIZE_OPTION_COL = 25;

enum class FormOutcome { Editing, Print, Keep, Discard };

struct PrintForm {
    PrintChoices choices;
    std::array<text67, PRINT_COMMENT_LINES> comments;
    int row = FIRST_DIGIT_ROW;
    int16_t insertMode = INSERT_MODE;  // one mode for all comment lines
    Key lastKey;
    FormOutcome outcome = FormOutcome::Editing;
};

int printFieldColour();
void showDigit(const PrintForm& form, int field);
void showSizeOptions(const PrintForm& form);

void digitField(PrintForm& form);
void fileNameField(PrintForm& form);
void commentField(PrintForm& form);
