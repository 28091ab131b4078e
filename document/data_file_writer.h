#pragma once
// Writing the document in the program's own data file format. The save flow
// writes the header line, then writeDataFile, then writeDataLines; the text
// conversion writes the header and writeDataFile and then rows of its own.
// Each writer stops at the first failing line and returns its error for the
// caller's trap.

#include <string>
#include <vector>

#include "document/model/document.h"
#include "platform/files.h"

// Line 1: the header in double quotes.
std::string dataFileHeaderLine();
// Lines 2 to 8 + seriesCount: texts, item names, settings, statistics, results.
std::vector<std::string> dataFileLines(const Document& d = doc);
// The data line of row i (1 to rowCount): logical columns 0 to seriesCount.
std::string dataRowLine(int row, const Document& d = doc);

DosError writeDataFileHeader(FileHandle handle);
DosError writeDataFile(FileHandle handle, const Document& d = doc);
DosError writeDataLines(FileHandle handle, const Document& d = doc);
