#pragma once
// How the text of a file of numbers becomes fields and cells: the text it
// is written in, which lines hold data, which character parts the fields,
// and what a field reads as. Pure, so that every rule can be tried on
// single lines.

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A line whose first character (after blanks) is one of these is a comment
// wherever it stands.
inline constexpr std::string_view COMMENT_CHARACTERS = "%#;*'";
inline constexpr char TAB_DELIMITER = '\t';
inline constexpr char CODE_255_DELIMITER = static_cast<char>(0xFF);
inline constexpr char SEMICOLON_DELIMITER = ';';
inline constexpr char SPACE_DELIMITER = ' ';
// What a character Shift-JIS cannot hold becomes.
inline constexpr std::string_view UNKNOWN_CHARACTER = "?";

enum class TextEncoding { ShiftJis, Utf8 };

struct DecodedText {
    std::string text;  // in the program's Shift-JIS
    TextEncoding encoding = TextEncoding::ShiftJis;
};

// True when bytes are well-formed UTF-8 and hold at least one character
// beyond ASCII: plain ASCII reads the same either way, and Shift-JIS text
// almost never passes as UTF-8.
bool looksLikeUtf8(std::string_view bytes);
// The bytes of a file as the program's text: a UTF-8 byte-order mark is
// dropped and marks UTF-8; UTF-8 is converted, everything else is taken as
// the Shift-JIS it has always been.
DecodedText decodedText(std::string_view bytes);

// The lines of a text: CR LF, LF and a lone CR each end one; a Ctrl-Z ends
// the text, as it does on DOS.
std::vector<std::string> textLines(std::string_view text);

bool isCommentLine(std::string_view line);
// Nothing but blanks and tabs.
bool isBlankLine(std::string_view line);
// True when one of the first 16 bytes is a control code other than the tab,
// the mark of a file that is no text.
bool holdsControlCodes(std::string_view line);

struct FieldFormat {
    char delimiter = SPACE_DELIMITER;
    // Semicolon files come from spreadsheets that write 2,5 for 2.5.
    bool decimalComma = false;
};

// The format of the whole file, taken from its first line that holds data:
// semicolons without tabs part the fields even where commas stand too, and
// the commas are then decimal marks; else a comma, a tab, code 255 or the
// space, the first of them that the line holds outside double quotes.
FieldFormat fieldFormatOf(std::string_view line);

struct TextField {
    std::string text;  // without its quotes; "" inside quotes is one quote
    bool quoted = false;
};

// The fields of a line. A field in double quotes is one field whatever it
// holds. With the space as delimiter a run of blanks and tabs parts two
// fields, and blanks at either end of the line open no field.
std::vector<TextField> splitFields(std::string_view line, const FieldFormat& format);

enum class FieldKind { Empty, Number, NotANumber, Overflow };

struct FieldReading {
    FieldKind kind = FieldKind::Empty;
    double value = 0.0;
};

// True when text, all of it, is a number as BASIC writes one: a sign,
// digits with a point (also a leading or a trailing one), and an exponent
// introduced by E or D.
bool isNumberText(std::string_view text);

// What a field holds. Spaces inside a field are padding and go (so "1 234"
// reads 1234); a quoted number may carry thousands separators ("1,234"); a
// semicolon file writes the decimal comma. Anything else that is not wholly a
// number (letters, NaN, "-", "n/a", "12abc") is no number: no part of it is
// taken for one. A number beyond a float32 cell is an overflow.
FieldReading readField(const TextField& field, const FieldFormat& format);

// True when at least one field reads as a number.
bool holdsNumber(const std::vector<TextField>& fields, const FieldFormat& format);

// A field as an item name: blanks around it dropped, control codes made
// blanks, cut to 12 bytes without splitting a two-byte character.
std::string itemNameText(std::string_view text);

// The text field chosen for X, Y1 to Y6 (logical columns 0 to 6); 0 where
// the column takes no field.
using ColumnFields = std::array<int, 7>;

// What a conversion did besides copying numbers, for the report after it.
struct ConversionCounts {
    bool headerTaken = false;  // the first line named the items
    int commentLines = 0;      // comment lines left out
    int notNumbers = 0;        // chosen fields left empty because they held no number
    bool rowsCut = false;      // data lines beyond the last row were left out
    int rowLimit = 0;          // the number of rows taken when they were cut
};

// The one message line that tells what the conversion did to the text, or
// an empty text when it copied every number and left nothing out. When all
// would not fit in the line, the least telling parts are left out, the
// header first: the names on the sheet show that one anyway.
std::string conversionReport(const ConversionCounts& counts);
