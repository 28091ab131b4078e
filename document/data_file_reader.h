#pragma once
// Reading a data file into the document: the program's own files, those of
// the earlier program, and, through the text conversion, anything else.

#include <string>
#include <string_view>

#include "document/data_file_parser.h"
#include "platform/dos_error.h"

// Reads the file at path (currentPath followed by the file name) and
// replaces the document with it; convertedFileName becomes fileName. A file
// that cannot be read, or is cut short or malformed, changes nothing of the
// document: the reader says why on the message line and leaves errorFlag
// set. True when the document was replaced. The parse itself is
// parseDataFile's; this is the screen's part of a load.
bool readDataFile(const std::string& path);

inline constexpr std::string_view NOT_A_DATA_FILE_MESSAGE = "データファイルとして読み込めません ....";

// The message for a load that failed with error.
std::string loadErrorMessage(DosError error);
