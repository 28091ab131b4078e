#pragma once
// How the lines of a text file of numbers become data lines: which lines
// count, which character parts the fields, and what each chosen field reads
// as. Pure, so that every rule can be tried on single lines.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

// A line that begins with one of these is a comment wherever it stands.
inline constexpr std::string_view COMMENT_CHARACTERS = "%#;*'";
inline constexpr char TAB_DELIMITER = '\t';
inline constexpr char CODE_255_DELIMITER = static_cast<char>(0xFF);
inline constexpr char SPACE_DELIMITER = ' ';

bool isCommentLine(std::string_view line);
// True when one of the first 16 bytes is a control code other than the tab,
// the mark of a file that is no text.
bool holdsControlCodes(std::string_view line);
// The delimiter of the whole file, taken from its first accepted line: a
// comma, else a tab, else code 255, else the space.
char lineDelimiter(std::string_view line);
// One more than the number of delimiters in line.
int countFields(std::string_view line, char delimiter);

// Where each field of the current line begins (1-based positions, fields 1
// to count). A line with fewer delimiters than the first leaves the later
// starts as the line before set them, so the positions carry over.
class FieldStarts {
public:
    explicit FieldStarts(int fieldCount);
    int at(int field) const { return starts_[static_cast<std::size_t>(field)]; }
    void set(int field, int position) { starts_[static_cast<std::size_t>(field)] = position; }

private:
    std::vector<int> starts_;
};

// The text field chosen for X, Y1 to Y6 (logical columns 0 to 6); 0 where
// the column takes no field.
using ColumnFields = std::array<int, 7>;

struct LineLayout {
    char delimiter = SPACE_DELIMITER;
    int fieldCount = 0;
};

// The data line of one accepted text line: X and Y1 to Ym from their chosen
// fields, joined by commas, an empty field where nothing is chosen or the
// chosen field is empty. error receives an overflow: a number beyond the
// range of the table's cells would make a file that cannot be read back.
std::string convertedDataLine(std::string line, const LineLayout& layout, FieldStarts& starts,
                              const ColumnFields& fields, int seriesCount, DosError& error);
