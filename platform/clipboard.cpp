#include "platform/clipboard.h"

#include <algorithm>

#include "platform/encoding.h"
#include "platform/machine.h"

namespace {
// Front ends without a clipboard of their own (and runs without a front end)
// still get one: copying and pasting within the program works everywhere.
std::string& machineClipboard() {
    static std::string text;
    return text;
}

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Characters the program cannot hold become "?", one for each, so that a
// pasted table keeps its columns.
std::string hostTextToProgram(std::string_view utf8) {
    if (utf8.substr(0, UTF8_BOM.size()) == UTF8_BOM) utf8.remove_prefix(UTF8_BOM.size());
    std::string sjis;
    size_t at = 0;
    while (at < utf8.size()) {
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        length = std::min(length, utf8.size() - at);
        bool lossless = true;
        const std::string converted = utf8_to_sjis(utf8.substr(at, length), &lossless);
        sjis += lossless && !converted.empty() ? converted : std::string("?");
        at += length;
    }
    return sjis;
}
}  // namespace

std::string clipboard_get_text() {
    FrontEnd* front_end = machine_front_end();
    const bool host = front_end != nullptr && front_end->has_clipboard();
    return hostTextToProgram(host ? front_end->clipboard_utf8() : machineClipboard());
}

bool clipboard_set_text(std::string_view sjis) {
    const std::string utf8 = sjis_to_utf8(sjis);
    FrontEnd* front_end = machine_front_end();
    if (front_end != nullptr && front_end->has_clipboard()) return front_end->set_clipboard_utf8(utf8);
    machineClipboard() = utf8;
    return true;
}
