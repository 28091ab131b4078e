#include "files/text_conversion_lines.h"

#include <cfloat>
#include <cmath>

#include "document/model/number_text.h"
#include "platform/files.h"

namespace {

constexpr std::size_t CONTROL_CHECK_BYTES = 16;
// Code 31 passes the check, as it always has.
constexpr unsigned char LOWEST_TEXT_CODE = 31;

// Outside the delimiter of comma, tab and code 255 files a space is
// padding, and padding inside a number would split it.
std::string withoutSpaces(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (const char c : line) {
        if (c != ' ') out.push_back(c);
    }
    return out;
}

// The delimiters found in turn become commas, and each field's start is
// set just behind the delimiter before it.
void markFields(std::string& line, const LineLayout& layout, FieldStarts& starts) {
    std::size_t from = 0;
    for (int field = 2; field <= layout.fieldCount; ++field) {
        const std::size_t found = line.find(layout.delimiter, from);
        if (found == std::string::npos) return;
        line[found] = ',';
        starts.set(field, static_cast<int>(found) + 2);
        from = found + 1;
    }
}

// The text from the field's start to the end of the line reads as its
// leading number, unless it is empty or opens with the delimiter itself.
std::string fieldText(const std::string& line, int start, char delimiter, DosError& error) {
    if (start < 1 || static_cast<std::size_t>(start) > line.size()) return "";
    const std::string_view rest = std::string_view(line).substr(static_cast<std::size_t>(start) - 1);
    if (rest.front() == delimiter) return "";
    double value = 0.0;
    if (const DosError e = dos_number_from_text(rest, value); e != DosError::None) {
        error = e;
        return "";
    }
    if (std::fabs(value) > FLT_MAX) {
        error = DosError::Overflow;
        return "";
    }
    return fileNumberText(value);
}

}  // namespace

bool isCommentLine(std::string_view line) {
    return !line.empty() && COMMENT_CHARACTERS.find(line.front()) != std::string_view::npos;
}

bool holdsControlCodes(std::string_view line) {
    const std::string_view head = line.substr(0, CONTROL_CHECK_BYTES);
    for (const char c : head) {
        const auto code = static_cast<unsigned char>(c);
        if (code < LOWEST_TEXT_CODE && c != TAB_DELIMITER) return true;
    }
    return false;
}

char lineDelimiter(std::string_view line) {
    for (const char delimiter : {',', TAB_DELIMITER, CODE_255_DELIMITER}) {
        if (line.find(delimiter) != std::string_view::npos) return delimiter;
    }
    return SPACE_DELIMITER;
}

int countFields(std::string_view line, char delimiter) {
    int count = 1;
    for (const char c : line) {
        if (c == delimiter) ++count;
    }
    return count;
}

FieldStarts::FieldStarts(int fieldCount)
    : starts_(static_cast<std::size_t>(fieldCount < 1 ? 1 : fieldCount) + 1, 0) {
    starts_[1] = 1;
}

std::string convertedDataLine(std::string line, const LineLayout& layout, FieldStarts& starts,
                              const ColumnFields& fields, int seriesCount, DosError& error) {
    error = DosError::None;
    if (layout.delimiter != SPACE_DELIMITER) line = withoutSpaces(line);
    markFields(line, layout, starts);
    std::string out;
    for (int column = 0; column <= seriesCount && error == DosError::None; ++column) {
        if (column > 0) out += ',';
        const int field = fields[static_cast<std::size_t>(column)];
        if (field > 0) out += fieldText(line, starts.at(field), layout.delimiter, error);
    }
    return out;
}
