#pragma once
// The program's own data file: the names and codes that reading and writing
// share, and the writing. The save flow writes the header line, then
// writeDataFile, then writeDataLines; the text conversion writes the header
// and writeDataFile and then rows of its own. Each writer stops at the first
// failing line and returns its error for the caller's trap.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/model/document.h"
#include "platform/files.h"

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

// The style codes in the order a file lists them, six series each.
inline constexpr std::array<int16_t SeriesStyle::*, 6> STYLE_FIELDS = {
    &SeriesStyle::marker,    &SeriesStyle::lineKind, &SeriesStyle::lineStyle,
    &SeriesStyle::lineWidth, &SeriesStyle::extent,   &SeriesStyle::yAxis};

// Line 1: the header in double quotes.
std::string dataFileHeaderLine();
// Lines 2 to 8 + seriesCount: texts, item names, settings, statistics, results.
std::vector<std::string> dataFileLines(const Document& d = doc);
// The data line of row i (1 to rowCount): logical columns 0 to seriesCount.
std::string dataRowLine(int row, const Document& d = doc);

DosError writeDataFileHeader(FileHandle handle);
DosError writeDataFile(FileHandle handle, const Document& d = doc);
DosError writeDataLines(FileHandle handle, const Document& d = doc);
