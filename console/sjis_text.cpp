#include "console/sjis_text.h"

#include "platform/text_screen.h"

int sjisCharBytes(std::string_view text, size_t pos) {
    if (pos + 1 < text.size() && sjis_is_lead(static_cast<uint8_t>(text[pos]))) return 2;
    return 1;
}

size_t sjisCharStart(std::string_view text, size_t pos) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t next = start + static_cast<size_t>(sjisCharBytes(text, start));
        if (pos < next) return start;
        start = next;
    }
    return pos;
}

std::string sjisUpperCase(std::string_view text) {
    std::string out(text);
    size_t pos = 0;
    while (pos < out.size()) {
        const int bytes = sjisCharBytes(out, pos);
        if (bytes == 1 && out[pos] >= 'a' && out[pos] <= 'z')
            out[pos] = static_cast<char>(out[pos] - 'a' + 'A');
        pos += static_cast<size_t>(bytes);
    }
    return out;
}

std::string FitText(std::string_view text, int width) {
    if (width <= 0) return {};
    const size_t width_bytes = static_cast<size_t>(width);
    std::string fitted(text.substr(0, width_bytes));
    fitted.resize(width_bytes, ' ');
    // A lead byte that starts the last column lost its trail byte to the cut.
    const size_t last = width_bytes - 1;
    if (sjisCharStart(fitted, last) == last && sjis_is_lead(static_cast<uint8_t>(fitted[last]))) {
        fitted[last] = ' ';
    }
    return fitted;
}

std::string codeBytes(int code) {
    if (code > 255) return {static_cast<char>((code >> 8) & 0xFF), static_cast<char>(code & 0xFF)};
    return std::string(1, static_cast<char>(code & 0xFF));
}
