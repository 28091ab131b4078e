#pragma once
// The bytes of a data file made into a document, without a screen or a file:
// what the load reads from disk, the fuzz target and the tests give in
// memory.

#include <string>
#include <string_view>

#include "document/model/document.h"
#include "platform/dos_error.h"

enum class DataFileKind { Own, Legacy, Converted };

// The format a file's first item names; Converted for any other, which only
// the text conversion can take.
DataFileKind dataFileKindOf(std::string_view header);

struct ParsedDataFile {
    DataFileKind kind = DataFileKind::Converted;
    // None when document holds the file.
    DosError error = DosError::None;
    Document document;
};

// The field syntax of a number: optional blanks and sign, digits with an
// optional point (a leading point too), an optional exponent after E or D.
// An empty field is a number too, read as 0, because that is what a field
// left empty by hand has always meant. Anything else is not a number.
bool isNumberField(std::string_view field);

// A file of this program or of the earlier one, read over base: what the
// file does not hold keeps base's value, and the columns stand in storage
// order. A file without either header is refused as a type mismatch, one cut
// short or malformed by the error that met it.
ParsedDataFile parseDataFile(std::string_view bytes, const Document& base);

// The conversions that turn the settings of the earlier program's data files
// into this program's codes.
//
// The two old figure-format codes become the size and legend codes, and the
// title gets its default place. False when the result does not fit the
// codes' integers, which only a damaged file can cause.
bool convertLegacyFigureCodes(int oldLayout, int oldTitle, Document& d);
// The old axis values, rounded to four digits, with a label spacing derived
// from the tick spacing.
void convertLegacyAxisValues(Axis& axis);
// A logarithmic axis: its old tick spacing becomes the label spacing, and the
// ticks get a spacing fitting the number of decades.
void convertLegacyLogAxis(Axis& axis);
