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

// A file of this program or of the earlier one, read over base: what the
// file does not hold keeps base's value, and the columns stand in storage
// order. A file without either header is refused as a type mismatch, one cut
// short or malformed by the error that met it.
ParsedDataFile parseDataFile(std::string_view bytes, const Document& base);
