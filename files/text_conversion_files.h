#pragma once
// The files a conversion reads and writes: the text file and the new data
// file. Everything between them is done in memory, so a conversion needs no
// temporary file and no directory for one.

#include <string>
#include <vector>

#include "document/model/document.h"
#include "platform/files.h"

// A handle that is closed when it goes out of scope, so that every path out
// of a failing step leaves no file open.
class ConversionFile {
public:
    ConversionFile() = default;
    ~ConversionFile();
    ConversionFile(const ConversionFile&) = delete;
    ConversionFile& operator=(const ConversionFile&) = delete;

    DosError open(const std::string& dosPath, FileMode mode);
    DosError close();
    FileHandle handle() const { return handle_; }

private:
    FileHandle handle_ = NO_FILE;
};

// The text of the file, its lines ended by LF, as far as a conversion can
// use it: reading stops once the lines that hold data are more than a
// header and maxRows rows and one more line to tell that rows were left out.
DosError readTextFile(const std::string& dosPath, int maxRows, std::string& text);

// The settings lines of a new data file that takes no settings of the open
// document: empty texts, the names X and Y1 to Y6, the counts with the
// figure format of d, and zeros and default styles for the rest.
std::vector<std::string> defaultSettingsLines(int rows, int seriesCount, const Document& d);

// Writes the data file of the converted document d: the header, the
// settings (the defaults, or those d took from the open document), then the
// data lines.
DosError writeConvertedFile(FileHandle out, const Document& d, bool defaultSettings);
