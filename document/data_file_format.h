#pragma once
// Names and codes that the data file shares between writer and reader.

#include <string>
#include <string_view>

// First field of the program's own data files.
inline constexpr std::string_view DATA_FILE_HEADER = "ヴェルナ２";
// First field of the data files of the maker's earlier regression program,
// which are read but never written.
inline constexpr std::string_view LEGACY_FILE_HEADER = "コルダン２ファイル";

// A double quote cannot stand inside a quoted field, so texts carry this
// code in its place while they are on the disk.
inline constexpr char QUOTE_STAND_IN = 127;

// A text as a quoted field: trailing blanks removed, double quotes replaced.
std::string quotedField(std::string_view text);
// A field read back as text, with its double quotes restored.
std::string textFromField(std::string_view field);

// The field syntax of a number: optional blanks and sign, digits with an
// optional point (a leading point too), an optional exponent after E or D.
// An empty field is a number too, read as 0, because that is what a field
// left empty by hand has always meant. Anything else is not a number.
bool isNumberField(std::string_view field);
