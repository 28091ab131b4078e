#include "document/data_file_format.h"

#include "document/model/fixed_text.h"

std::string quotedField(std::string_view text) {
    std::string field = trimRight(text);
    for (char& c : field) {
        if (c == '"') {
            c = QUOTE_STAND_IN;
        }
    }
    return '"' + field + '"';
}

std::string textFromField(std::string_view field) {
    std::string text(field);
    for (char& c : text) {
        if (c == QUOTE_STAND_IN) {
            c = '"';
        }
    }
    return text;
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t skipDigits(std::string_view text, std::size_t at, int& count) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
        ++count;
    }
    return at;
}

}  // namespace

bool isNumberField(std::string_view field) {
    std::size_t at = 0;
    while (at < field.size() && isBlank(field[at])) {
        ++at;
    }
    std::size_t end = field.size();
    while (end > at && isBlank(field[end - 1])) {
        --end;
    }
    const std::string_view body = field.substr(at, end - at);
    if (body.empty()) {
        return true;
    }
    std::size_t pos = 0;
    if (body[pos] == '+' || body[pos] == '-') {
        ++pos;
    }
    int digits = 0;
    pos = skipDigits(body, pos, digits);
    if (pos < body.size() && body[pos] == '.') {
        pos = skipDigits(body, pos + 1, digits);
    }
    if (digits == 0) {
        return false;
    }
    if (pos < body.size() && (body[pos] == 'E' || body[pos] == 'D' || body[pos] == 'e' || body[pos] == 'd')) {
        ++pos;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
            ++pos;
        }
        int exponentDigits = 0;
        pos = skipDigits(body, pos, exponentDigits);
        if (exponentDigits == 0) {
            return false;
        }
    }
    return pos == body.size();
}
