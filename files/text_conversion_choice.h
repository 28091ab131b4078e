#pragma once
// What the user chooses in the conversion dialog, and the rules that the
// dialog and the run apply to it.

#include <array>
#include <string>
#include <string_view>

#include "document/model/fixed_text.h"
#include "files/text_conversion_rules.h"

inline constexpr int NEW_NAME_BYTES = 8;
inline constexpr int CHOICE_BYTES = 2;
inline constexpr std::string_view DATA_FILE_EXTENSION = ".QD3";

struct ConversionChoices {
    std::string newName;          // base name of the new data file, up to 8 bytes
    std::string clearFlag = "1";  // "1" default settings, "0" those of the open document
    // Field numbers of X, Y1 to Y6, right-aligned in two bytes or blank.
    std::array<std::string, 7> columnChoice;
};

// The dialog's first values for a text file named fileName ("DEMO.TXT" or
// "DEMO    .TXT") whose first accepted line has fieldCount fields: X from
// field 1 and Y1 to Yk from the next fields, as many as there are.
ConversionChoices defaultChoices(std::string_view fileName, int fieldCount);

bool clearFlagValid(std::string_view text);
// A column field names one of the fields 1 to fieldCount; a Y column may
// also be left blank, X may not.
bool columnChoiceValid(std::string_view text, int fieldCount, bool isX);
// The field a valid choice names; 0 for a blank one.
int choiceField(std::string_view text);
ColumnFields chosenFields(const ConversionChoices& choices);
// The highest k whose Yk takes a field; 0 when none does.
int chosenSeriesCount(const ConversionChoices& choices);

// newName padded to 8 bytes with ".QD3" behind it, as the file list shows it.
text12 newDataFileName(std::string_view newName);
// The name as the disk knows it, "DEMO.QD3".
std::string newDataFileDiskName(std::string_view newName);
// True when newName can stand as the base of a file name in the data
// directory; a name with a path in it would put the file elsewhere.
bool newNameValid(std::string_view newName);
