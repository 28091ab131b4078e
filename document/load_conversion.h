#pragma once
// The reader hands every file that is neither one of its own nor one of the
// earlier program's to the text conversion. The conversion lives above this
// layer, so it registers itself here when the program starts; until it does,
// such files are refused as unreadable.

#include <string>

#include "document/model/document.h"

// Converts the file at dosPath for loading into loaded, which holds the open
// document when it is called: what the conversion does not set keeps its
// value, as a data file read over the document would leave it. On success
// it may have replaced convertedFileName by the name of the new data file.
// On failure or cancellation it returns false, having set errorFlag or
// cancelled and shown its own messages.
using LoadConversion = bool (*)(const std::string& dosPath, Document& loaded);

void setLoadConversion(LoadConversion conversion);
LoadConversion loadConversion();
