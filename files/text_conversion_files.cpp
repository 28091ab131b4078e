#include "files/text_conversion_files.h"

#include "document/data_file_writer.h"
#include "files/text_conversion_rules.h"

namespace {

// A text of numbers is small; a file far beyond this is no table to be
// read whole, and what a conversion takes lies at its beginning.
constexpr std::size_t MAX_TEXT_BYTES = 32u << 20;

constexpr int STATISTICS_PER_LINE = 21;
constexpr int AXIS_VALUES = 12;
constexpr int AXIS_MODES = 6;
// Point count, five fits of four values and the third coefficient.
constexpr int RESULT_ZEROS = 22;

std::string joined(std::initializer_list<int> values) {
    std::string line;
    for (const int value : values) {
        if (!line.empty()) line += ',';
        line += std::to_string(value);
    }
    return line;
}

std::string zeros(int count) {
    std::string line = "0";
    for (int i = 1; i < count; ++i) line += ",0";
    return line;
}

// The names of X and Y1 to Y6 (those of a header line, or X and Y1 to Y6)
// and three empty print comments.
std::string namesLine(const Document& d) {
    std::string line;
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        if (k > 0) line += ',';
        line += quotedField(
            d.itemNames[static_cast<std::size_t>(d.columnOrder[static_cast<std::size_t>(k)])].view());
    }
    return line + R"(,"","","")";
}

}  // namespace

ConversionFile::~ConversionFile() {
    close();
}

DosError ConversionFile::open(const std::string& dosPath, FileMode mode) {
    close();
    return file_open(handle_, dosPath, mode);
}

DosError ConversionFile::close() {
    if (handle_ == NO_FILE) return DosError::None;
    const DosError e = file_close(handle_);
    handle_ = NO_FILE;
    return e;
}

DosError readTextFile(const std::string& dosPath, int maxRows, std::string& text) {
    text.clear();
    ConversionFile file;
    if (const DosError e = file.open(dosPath, FileMode::Input); e != DosError::None) return e;
    int dataLines = 0;
    std::string line;
    while (!file_eof(file.handle()) && dataLines <= maxRows + 1 && text.size() < MAX_TEXT_BYTES) {
        if (const DosError e = file_read_line(file.handle(), line); e != DosError::None) return e;
        if (!isBlankLine(line) && !isCommentLine(line)) ++dataLines;
        text += line;
        text += '\n';
    }
    return file.close();
}

std::vector<std::string> defaultSettingsLines(int rows, int seriesCount, const Document& d) {
    std::vector<std::string> lines = {
        R"("","","","","","","","")",
        namesLine(d),
        joined({rows, seriesCount, d.legendCode, d.titleCode, d.sizeCode, d.yNameDirection, d.boldMask,
                d.tickFrameCode}),
        zeros(STATISTICS_PER_LINE),
        zeros(STATISTICS_PER_LINE),
        // Markers 1 to 6, polylines, the five line styles; then medium lines
        // but the last, every line from axis to axis and on the left axis.
        joined({1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 1, 2, 3, 4, 5, 1}),
        joined({2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        zeros(AXIS_VALUES),
        zeros(AXIS_MODES),
    };
    // No fit is known yet, and the calculation that every converted table
    // owes chooses the best one; until then the first formula stands, since
    // a reader takes nothing outside 1 to 5 for the best formula.
    for (int s = 1; s <= seriesCount; ++s) lines.push_back(zeros(RESULT_ZEROS) + ",1");
    return lines;
}

DosError writeConvertedFile(FileHandle out, const Document& d, bool defaultSettings) {
    if (const DosError e = writeDataFileHeader(out); e != DosError::None) return e;
    if (defaultSettings) {
        for (const std::string& line : defaultSettingsLines(d.rowCount, d.seriesCount, d)) {
            if (const DosError e = file_write_line(out, line); e != DosError::None) return e;
        }
    } else if (const DosError e = writeDataFile(out, d); e != DosError::None) {
        return e;
    }
    return writeDataLines(out, d);
}
