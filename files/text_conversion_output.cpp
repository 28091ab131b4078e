#include "document/data_file_writer.h"
#include "files/text_conversion_files.h"

namespace {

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

}  // namespace

std::vector<std::string> defaultSettingsLines(int rows, int seriesCount, const Document& d) {
    std::vector<std::string> lines = {
        R"("","","","","","","","")",
        R"("X","Y1","Y2","Y3","Y4","Y5","Y6","","","")",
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

DosError writeConvertedFile(FileHandle out, FileHandle work, int rows, int seriesCount, bool defaultSettings,
                            const Document& d) {
    if (const DosError e = writeDataFileHeader(out); e != DosError::None) return e;
    if (defaultSettings) {
        for (const std::string& line : defaultSettingsLines(rows, seriesCount, d)) {
            if (const DosError e = file_write_line(out, line); e != DosError::None) return e;
        }
    } else {
        // The open document lends its texts and settings; its own counts
        // stay as they are.
        Document settings = d;
        settings.rowCount = static_cast<int16_t>(rows);
        settings.seriesCount = static_cast<int16_t>(seriesCount);
        if (const DosError e = writeDataFile(out, settings); e != DosError::None) return e;
    }
    std::string line;
    for (int row = 1; row <= rows; ++row) {
        if (const DosError e = file_read_line(work, line); e != DosError::None) return e;
        if (const DosError e = file_write_line(out, line); e != DosError::None) return e;
    }
    return DosError::None;
}
