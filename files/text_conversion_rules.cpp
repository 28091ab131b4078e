#include "files/text_conversion_rules.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "console/sjis_text.h"
#include "document/model/cell_code.h"
#include "platform/basic_number.h"
#include "platform/encoding.h"
#include "platform/text_screen.h"

namespace {

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr char END_OF_TEXT = 0x1A;
constexpr std::size_t CONTROL_CHECK_BYTES = 16;
// Code 31 passes the check, as it always has.
constexpr unsigned char LOWEST_TEXT_CODE = 31;
constexpr std::size_t ITEM_NAME_BYTES = 12;
constexpr std::size_t THOUSANDS_GROUP_DIGITS = 3;
// The message line is 80 columns; a blank on either side keeps the reverse
// video from touching the screen's edges.
constexpr std::size_t REPORT_MAX_BYTES = 78;

constexpr uint8_t DELETE_CODE = 0x7F;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isTrailByte(uint8_t byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != DELETE_CODE;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Bytes of the UTF-8 character that starts at pos when it is well formed
// (no overlong form, no surrogate, nothing beyond U+10FFFF); 0 otherwise.
std::size_t utf8CharBytes(std::string_view bytes, std::size_t pos) {
    const auto at = [&](std::size_t i) { return static_cast<uint8_t>(bytes[i]); };
    const uint8_t lead = at(pos);
    std::size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > bytes.size()) return 0;
    if (at(pos + 1) < low || at(pos + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((at(pos + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// A delimiter inside quotes belongs to the text of its field, so only those
// outside quotes tell the format.
struct DelimitersSeen {
    bool comma = false;
    bool tab = false;
    bool code255 = false;
    bool semicolon = false;
};

DelimitersSeen delimitersOutsideQuotes(std::string_view line) {
    DelimitersSeen seen;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        seen.comma = seen.comma || c == ',';
        seen.tab = seen.tab || c == TAB_DELIMITER;
        seen.code255 = seen.code255 || c == CODE_255_DELIMITER;
        seen.semicolon = seen.semicolon || c == SEMICOLON_DELIMITER;
    }
    return seen;
}

bool isFieldEnd(std::string_view line, std::size_t pos, const FieldFormat& format) {
    if (pos >= line.size()) return true;
    if (format.delimiter == SPACE_DELIMITER) return isBlank(line[pos]);
    return line[pos] == format.delimiter;
}

std::size_t fieldEnd(std::string_view line, std::size_t pos, const FieldFormat& format) {
    if (format.delimiter != SPACE_DELIMITER) return std::min(line.find(format.delimiter, pos), line.size());
    while (!isFieldEnd(line, pos, format)) ++pos;
    return pos;
}

// A quoted field runs to its closing quote; an unclosed one to the end of
// the line. Whatever stands between the closing quote and the delimiter
// stays part of the field, so that it can never pass for a clean number.
TextField quotedField(std::string_view line, std::size_t& pos, const FieldFormat& format) {
    TextField field;
    field.quoted = true;
    ++pos;
    while (pos < line.size()) {
        if (line[pos] == '"') {
            if (pos + 1 < line.size() && line[pos + 1] == '"') {
                field.text += '"';
                pos += 2;
                continue;
            }
            ++pos;
            break;
        }
        field.text += line[pos++];
    }
    const std::size_t end = fieldEnd(line, pos, format);
    field.text.append(line.substr(pos, end - pos));
    pos = end;
    return field;
}

TextField bareField(std::string_view line, std::size_t& pos, const FieldFormat& format) {
    TextField field;
    const std::size_t end = fieldEnd(line, pos, format);
    field.text.assign(line.substr(pos, end - pos));
    pos = end;
    return field;
}

std::string withoutSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != ' ') out.push_back(c);
    }
    return out;
}

std::size_t digitsFrom(std::string_view text, std::size_t pos) {
    std::size_t count = 0;
    while (pos + count < text.size() && isDigit(text[pos + count])) ++count;
    return count;
}

// "1,234,567.5" with separators between groups of three digits; anything
// else keeps its commas and so stays no number.
std::string withoutThousandsSeparators(const std::string& text) {
    std::size_t pos = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    const std::size_t lead = digitsFrom(text, pos);
    if (lead == 0 || lead > THOUSANDS_GROUP_DIGITS) return text;
    pos += lead;
    bool grouped = false;
    while (pos < text.size() && text[pos] == ',') {
        if (digitsFrom(text, pos + 1) != THOUSANDS_GROUP_DIGITS) return text;
        pos += 1 + THOUSANDS_GROUP_DIGITS;
        grouped = true;
    }
    if (!grouped || text.find(',', pos) != std::string::npos) return text;
    std::string out;
    for (const char c : text) {
        if (c != ',') out.push_back(c);
    }
    return out;
}

// "2,5" and "1.234,5" as a European spreadsheet writes them. A field with a
// point and no comma is taken as it stands, so files that mix in points
// read too.
std::string withDecimalPoint(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return text;
    std::string out = text;
    out[comma] = '.';
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return out;
    // Points before the comma are thousands separators only in groups of
    // three digits.
    std::string integer = text.substr(0, comma);
    for (char& c : integer) {
        if (c == '.') c = ',';
    }
    const std::string ungrouped = withoutThousandsSeparators(integer);
    if (ungrouped == integer) return text;
    return ungrouped + "." + text.substr(comma + 1);
}

struct ReportParts {
    std::string header;
    std::string comments;
    std::string notNumbers;
    std::string cut;
};

std::string joinedReport(const ReportParts& parts) {
    std::string message;
    for (const std::string* part : {&parts.header, &parts.comments, &parts.notNumbers, &parts.cut}) {
        if (part->empty()) continue;
        if (!message.empty()) message += "、";
        message += *part;
    }
    return message.empty() ? message : message + "ました ....";
}

}  // namespace

bool looksLikeUtf8(std::string_view bytes) {
    bool beyondAscii = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        // Eight ASCII bytes at a time: most texts of numbers are nothing else.
        if (pos + sizeof(uint64_t) <= bytes.size()) {
            uint64_t eight = 0;
            std::memcpy(&eight, bytes.data() + pos, sizeof eight);
            if ((eight & 0x8080808080808080u) == 0) {
                pos += sizeof eight;
                continue;
            }
        }
        if (static_cast<uint8_t>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = utf8CharBytes(bytes, pos);
        if (length == 0) return false;
        beyondAscii = true;
        pos += length;
    }
    return beyondAscii;
}

DecodedText decodedText(std::string_view bytes) {
    DecodedText decoded;
    const bool marked = bytes.substr(0, UTF8_BYTE_ORDER_MARK.size()) == UTF8_BYTE_ORDER_MARK;
    if (marked) bytes.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    if (marked || looksLikeUtf8(bytes)) {
        decoded.encoding = TextEncoding::Utf8;
        decoded.text = utf8_to_sjis(bytes, nullptr, UNKNOWN_CHARACTER);
    } else {
        decoded.text = std::string(bytes);
    }
    return decoded;
}

namespace {

// Where the line from pos ends: at its CR or LF, or at the end of the text.
// Eight bytes are looked at a time; in a word with no zero byte, x - 0x01..
// borrows into the top bit of a byte only below a byte that is zero, so the
// lowest flagged byte is the first CR or LF.
std::size_t lineEnd(std::string_view text, std::size_t pos) {
    constexpr uint64_t ONES = 0x0101010101010101u;
    constexpr uint64_t TOPS = 0x8080808080808080u;
    if constexpr (std::endian::native == std::endian::little) {
        for (; pos + sizeof(uint64_t) <= text.size(); pos += sizeof(uint64_t)) {
            uint64_t eight = 0;
            std::memcpy(&eight, text.data() + pos, sizeof eight);
            const uint64_t lf = eight ^ (ONES * '\n');
            const uint64_t cr = eight ^ (ONES * '\r');
            const uint64_t found = ((lf - ONES) & ~lf & TOPS) | ((cr - ONES) & ~cr & TOPS);
            if (found != 0) return pos + static_cast<std::size_t>(std::countr_zero(found) / 8);
        }
    }
    while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') ++pos;
    return pos;
}

}  // namespace

std::vector<std::string> textLines(std::string_view text) {
    text = text.substr(0, text.find(END_OF_TEXT));
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = lineEnd(text, pos);
        lines.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++pos;
    }
    return lines;
}

bool isCommentLine(std::string_view line) {
    const std::string_view text = trimmedBlanks(line);
    return !text.empty() && COMMENT_CHARACTERS.find(text.front()) != std::string_view::npos;
}

bool isBlankLine(std::string_view line) {
    return trimmedBlanks(line).empty();
}

bool holdsControlCodes(std::string_view line) {
    const std::string_view head = line.substr(0, CONTROL_CHECK_BYTES);
    for (const char c : head) {
        const auto code = static_cast<unsigned char>(c);
        if (code < LOWEST_TEXT_CODE && c != TAB_DELIMITER) return true;
    }
    return false;
}

FieldFormat fieldFormatOf(std::string_view line) {
    const DelimitersSeen seen = delimitersOutsideQuotes(line);
    if (seen.semicolon && !seen.tab) return {SEMICOLON_DELIMITER, true};
    if (seen.comma) return {',', false};
    if (seen.tab) return {TAB_DELIMITER, false};
    if (seen.code255) return {CODE_255_DELIMITER, false};
    return {SPACE_DELIMITER, false};
}

std::vector<TextField> splitFields(std::string_view line, const FieldFormat& format) {
    const bool blankDelimited = format.delimiter == SPACE_DELIMITER;
    if (blankDelimited) line = trimmedBlanks(line);
    std::vector<TextField> fields;
    if (!blankDelimited)
        fields.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), format.delimiter)) + 1);
    std::size_t pos = 0;
    for (;;) {
        // Padding in front of a quote must not hide it.
        std::size_t start = pos;
        while (start < line.size() && isBlank(line[start]) && line[start] != format.delimiter) ++start;
        if (start < line.size() && line[start] == '"') {
            pos = start;
            fields.push_back(quotedField(line, pos, format));
        } else {
            fields.push_back(bareField(line, pos, format));
        }
        if (pos >= line.size()) break;
        ++pos;
        if (blankDelimited) {
            while (pos < line.size() && isBlank(line[pos])) ++pos;
        } else if (pos == line.size()) {
            fields.emplace_back();  // a delimiter at the end leaves an empty last field
            break;
        }
    }
    return fields;
}

bool isNumberText(std::string_view text) {
    const std::size_t length = scan_basic_number(text).length;
    return length > 0 && length == text.size();
}

FieldReading readField(const TextField& field, const FieldFormat& format) {
    // Most fields are a bare number as it stands, read without a copy.
    std::string_view text = field.text;
    std::string cleaned;
    if (std::any_of(text.begin(), text.end(), isBlank)) {
        cleaned = trimmedBlanks(withoutSpaces(field.text));
        text = cleaned;
    }
    if (text.empty()) return {};
    if (format.decimalComma) {
        cleaned = withDecimalPoint(std::string(text));
        text = cleaned;
    } else if (field.quoted) {
        cleaned = withoutThousandsSeparators(std::string(text));
        text = cleaned;
    }
    const BasicNumber number = scan_basic_number(text);
    if (number.length == 0 || number.length != text.size()) return {FieldKind::NotANumber, 0.0};
    if (cellRangeOf(number.value) == CellRange::TooLarge) return {FieldKind::Overflow, 0.0};
    return {FieldKind::Number, number.value};
}

bool holdsNumber(const std::vector<TextField>& fields, const FieldFormat& format) {
    for (const TextField& field : fields) {
        const FieldKind kind = readField(field, format).kind;
        if (kind == FieldKind::Number || kind == FieldKind::Overflow) return true;
    }
    return false;
}

std::string itemNameText(std::string_view text) {
    std::string clean;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto byte = static_cast<uint8_t>(text[pos]);
        if (byte < ' ' || byte == DELETE_CODE) {
            // The data file keeps code 127 for the double quote.
            clean += ' ';
        } else if (!sjis_is_lead(byte)) {
            clean += text[pos];
        } else if (pos + 1 < text.size() && isTrailByte(static_cast<uint8_t>(text[pos + 1]))) {
            clean += text.substr(pos, 2);
            ++pos;
        } else {
            // Half a character would take the blank after it for its other half.
            clean += UNKNOWN_CHARACTER;
        }
    }
    const std::string_view bare = trimmedBlanks(clean);
    std::size_t end = 0;
    while (end < bare.size()) {
        const std::size_t next = end + static_cast<std::size_t>(sjisCharBytes(bare, end));
        if (next > ITEM_NAME_BYTES) break;
        end = next;
    }
    return std::string(bare.substr(0, end));
}

std::string conversionReport(const ConversionCounts& counts) {
    ReportParts parts;
    if (counts.headerTaken) parts.header = "見出しを項目名にし";
    if (counts.commentLines > 0)
        parts.comments = "コメント " + std::to_string(counts.commentLines) + " 行を除き";
    if (counts.notNumbers > 0)
        parts.notNumbers = "数値でない " + std::to_string(counts.notNumbers) + " 個のデータを空欄にし";
    if (counts.rowsCut) parts.cut = std::to_string(counts.rowLimit) + " 行で打ち切り";
    std::string message = joinedReport(parts);
    if (message.size() <= REPORT_MAX_BYTES) return message;
    if (counts.notNumbers > 0)
        parts.notNumbers = "数値でない " + std::to_string(counts.notNumbers) + " 個を空欄にし";
    message = joinedReport(parts);
    if (message.size() <= REPORT_MAX_BYTES) return message;
    parts.header.clear();
    message = joinedReport(parts);
    if (message.size() <= REPORT_MAX_BYTES) return message;
    parts.comments.clear();
    return joinedReport(parts);
}
