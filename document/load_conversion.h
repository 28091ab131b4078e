#pragma once
// The reader hands every file that is neither one of its own nor one of the
// earlier program's to the text conversion. The conversion lives above this
// layer, so it registers itself here when the program starts; until it does,
// such files are refused as unreadable.

#include <string>

// Converts the file at dosPath for loading. On success it returns the DOS
// path of the own-format file it wrote (the reader reads and deletes it) and
// may have replaced convertedFileName by the name of the new data file. On
// failure or cancellation it returns an empty path, having set errorFlag or
// cancelled and shown its own messages.
using LoadConversion = std::string (*)(const std::string& dosPath);

void setLoadConversion(LoadConversion conversion);
LoadConversion loadConversion();
