#include "platform/files_input.h"

#include <cstring>

#include "platform/basic_number.h"
#include "platform/files.h"

namespace {

constexpr int kCr = '\r';
constexpr int kLf = '\n';

bool is_blank(int c) {
    return c == ' ' || c == '\t';
}

// Where the line that bytes start with ends within them: at its CR or LF,
// or at their end when it goes on.
std::size_t line_end(std::string_view bytes) {
    const auto* lf = static_cast<const char*>(std::memchr(bytes.data(), kLf, bytes.size()));
    const std::size_t end = lf == nullptr ? bytes.size() : static_cast<std::size_t>(lf - bytes.data());
    const auto* cr = static_cast<const char*>(std::memchr(bytes.data(), kCr, end));
    return cr == nullptr ? end : static_cast<std::size_t>(cr - bytes.data());
}

// Takes the line end at the reader's position, if any; true when there was one.
bool take_line_end(ByteReader& reader) {
    if (reader.peek() == kLf) {
        reader.get();
        return true;
    }
    if (reader.peek() == kCr) {
        reader.get();
        if (reader.peek() == kLf) reader.get();
        return true;
    }
    return false;
}

// Takes the comma or line end after an item; true when it was a comma.
bool take_delimiter(ByteReader& reader) {
    if (reader.peek() == ',') {
        reader.get();
        return true;
    }
    take_line_end(reader);
    return false;
}

bool at_delimiter(ByteReader& reader) {
    const int c = reader.peek();
    return c < 0 || c == ',' || c == kCr || c == kLf;
}

// A quoted item ends at its closing quote; an unclosed quote ends at the
// line end, so that one stray quote cannot swallow the rest of the file.
void read_quoted(ByteReader& reader, std::string& item) {
    reader.get();
    while (reader.peek() >= 0 && reader.peek() != '"' && reader.peek() != kCr && reader.peek() != kLf) {
        item += static_cast<char>(reader.get());
    }
    if (reader.peek() == '"') reader.get();
    while (!at_delimiter(reader)) reader.get();
}

void read_bare(ByteReader& reader, std::string& item) {
    while (!at_delimiter(reader)) item += static_cast<char>(reader.get());
    while (!item.empty() && is_blank(static_cast<unsigned char>(item.back()))) item.pop_back();
}

}  // namespace

DosError read_line(ByteReader& reader, std::string& line) {
    line.clear();
    if (reader.peek() < 0) return DosError::InputPastEnd;
    for (int c = reader.peek(); c >= 0 && c != kCr && c != kLf; c = reader.peek()) {
        const std::string_view bytes = reader.buffered();
        if (bytes.empty()) {
            line += static_cast<char>(reader.get());
            continue;
        }
        const std::size_t end = line_end(bytes);
        line.append(bytes.substr(0, end));
        reader.skip(end);
    }
    take_line_end(reader);
    return DosError::None;
}

DosError read_item(ByteReader& reader, bool& after_comma, std::string& item) {
    item.clear();
    while (is_blank(reader.peek())) reader.get();
    if (reader.peek() < 0 && !after_comma) return DosError::InputPastEnd;
    if (reader.peek() == '"') {
        read_quoted(reader, item);
    } else {
        read_bare(reader, item);
    }
    after_comma = take_delimiter(reader);
    return DosError::None;
}

DosError dos_number_from_text(std::string_view text, double& value) {
    value = 0.0;
    std::size_t pos = 0;
    while (pos < text.size() && is_blank(static_cast<unsigned char>(text[pos]))) ++pos;
    const BasicNumber number = scan_basic_number(text.substr(pos));
    if (number.range == NumberRange::TooLarge) return DosError::Overflow;
    // Values too small for a double read as zero, as they did in BASIC.
    value = number.value;
    return DosError::None;
}
