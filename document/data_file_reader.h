#pragma once
// Reading a data file into the document: the program's own files, those of
// the earlier program, and, through the text conversion, anything else.

#include <string>
#include <string_view>

#include "document/data_file_parser.h"
#include "document/model/document.h"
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

// Mode 26: reads the data file named on the command line into the document
// and goes on with the data sheet (mode 2). When it cannot be read the user
// has been told why and a new document follows instead (mode 1), so that
// nothing is ever saved back under the name of the file that failed.
void readStartFile();

// The reader hands every file that is neither one of its own nor one of the
// earlier program's to the text conversion. The conversion lives above this
// layer, so it registers itself here when the program starts; until it does,
// such files are refused as unreadable.
//
// Converts the file at dosPath for loading into loaded, which holds the open
// document when it is called: what the conversion does not set keeps its
// value, as a data file read over the document would leave it. On success
// it may have replaced convertedFileName by the name of the new data file.
// On failure or cancellation it returns false, having set errorFlag or
// cancelled and shown its own messages.
using LoadConversion = bool (*)(const std::string& dosPath, Document& loaded);

void setLoadConversion(LoadConversion conversion);
LoadConversion loadConversion();
