#include "document/data_file_format.h"

#include "document/model/fixed_text.h"
#include "platform/basic_number.h"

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

bool isBlank(char c) {
    return c == ' ' || c == '\t';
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
    // An exponent letter without digits is left out of the scanned number,
    // so it, like anything else after the number, makes the field no number.
    return body.empty() || scan_basic_number(body).length == body.size();
}
