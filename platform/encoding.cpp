#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <stdexcept>

#include "platform/text_screen.h"

namespace {

// One descriptor for each direction, opened on first use and kept for the
// run: the conversions happen on every glyph, key and input-method string.
// iconv descriptors carry state, so a lock keeps two callers from sharing one.
struct Converter {
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    std::mutex lock;

    Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
};

Converter& sjis_to_utf8_converter() {
    static Converter converter("UTF-8", "CP932");
    return converter;
}
Converter& utf8_to_sjis_converter() {
    static Converter converter("CP932", "UTF-8");
    return converter;
}

bool is_trail(uint8_t byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}
bool is_continuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes an undecodable Shift-JIS character occupies: a lead byte takes its
// trail along, so an unassigned two-byte code becomes one replacement and
// does not leak its second byte as a stray ASCII character.
size_t bad_sjis_length(const uint8_t* bytes, size_t left) {
    if (left >= 2 && sjis_is_lead(bytes[0]) && is_trail(bytes[1])) return 2;
    return 1;
}

// Bytes of the UTF-8 character CP932 has no code for: the whole sequence when
// it is well formed, otherwise the one offending byte.
size_t bad_utf8_length(const uint8_t* bytes, size_t left) {
    size_t length = 1;
    if (bytes[0] >= 0xC2 && bytes[0] <= 0xDF) length = 2;
    if (bytes[0] >= 0xE0 && bytes[0] <= 0xEF) length = 3;
    if (bytes[0] >= 0xF0 && bytes[0] <= 0xF4) length = 4;
    if (length > left) return 1;
    for (size_t i = 1; i < length; ++i) {
        if (!is_continuation(bytes[i])) return 1;
    }
    return length;
}

// Runs the whole text through the converter; at every byte it cannot take,
// skips bad_length(...) bytes, appends the replacement and counts the loss.
template <typename BadLength>
std::string convert(Converter& converter, std::string_view text, std::string_view replacement,
                    BadLength bad_length, bool* lossless) {
    std::lock_guard<std::mutex> guard(converter.lock);
    iconv(converter.cd, nullptr, nullptr, nullptr, nullptr);
    std::string result;
    char* in = const_cast<char*>(text.data());
    size_t in_left = text.size();
    bool complete = true;
    while (in_left > 0) {
        char buffer[256];
        char* out = buffer;
        size_t out_left = sizeof buffer;
        size_t status = iconv(converter.cd, &in, &in_left, &out, &out_left);
        result.append(buffer, static_cast<size_t>(out - buffer));
        if (status != static_cast<size_t>(-1) || errno == E2BIG) continue;
        size_t skip = bad_length(reinterpret_cast<const uint8_t*>(in), in_left);
        in += skip;
        in_left -= skip;
        result.append(replacement);
        complete = false;
        iconv(converter.cd, nullptr, nullptr, nullptr, nullptr);
    }
    if (lossless) *lossless = complete;
    return result;
}

// ASCII is the same bytes in both encodings, and most names, keys and
// numbers are nothing else: they pass as they are, and a run that meets no
// other text never loads the converters at all.
bool only_ascii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<uint8_t>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace

std::string sjis_to_utf8(std::string_view sjis) {
    if (only_ascii(sjis)) return std::string(sjis);
    static const std::string replacement(reinterpret_cast<const char*>(u8"\uFFFD"));
    return convert(sjis_to_utf8_converter(), sjis, replacement, bad_sjis_length, nullptr);
}

std::string utf8_to_sjis(std::string_view utf8, bool* lossless, std::string_view replacement) {
    if (only_ascii(utf8)) {
        if (lossless) *lossless = true;
        return std::string(utf8);
    }
    return convert(utf8_to_sjis_converter(), utf8, replacement, bad_utf8_length, lossless);
}
