#pragma once
// The files a conversion reads and writes: the text file, the work file of
// converted data lines, and the new data file.

#include <string>
#include <string_view>

#include "document/model/document.h"
#include "files/text_conversion_lines.h"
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

// Creates a file of a name no other file has in the directory of temporary
// files: stem ("@~Q", "@~T") and random characters, extension ".$$$". The
// name is taken exclusively, so two runs sharing the directory, or a file
// planted there, can never be mixed up with ours.
DosError createTempFile(std::string_view stem, ConversionFile& file, std::string& dosPath);

// Reads the first line that is no comment and takes the delimiter and the
// number of fields from it: 102 when it holds control codes, 103 when it has
// a single field; a file without such a line fails as its reading does.
DosError analyseTextFile(const std::string& textPath, LineLayout& layout);

// Converts the accepted lines of the text file, up to maxRows of them, into
// data lines of the work file; rows receives their number.
DosError convertTextLines(const std::string& textPath, FileHandle work, const LineLayout& layout,
                          const ColumnFields& fields, int seriesCount, int& rows);

// The settings lines of a new data file that takes no settings of the open
// document: empty texts, the names X and Y1 to Y6, the counts with the
// figure format of d, and zeros and default styles for the rest.
std::vector<std::string> defaultSettingsLines(int rows, int seriesCount, const Document& d);

// Writes the new data file: the header, the settings (the defaults, or
// those of d with the new counts), then the rows data lines of the work file.
DosError writeConvertedFile(FileHandle out, FileHandle work, int rows, int seriesCount, bool defaultSettings,
                            const Document& d);
