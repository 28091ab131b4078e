#include "shell/start_file_name.h"

#include "platform/text_screen.h"

namespace {
// Where the base name begins: after the last "\" or, failing that, after a
// drive "X:". A "\" can be the trail byte of a two-byte character, so the
// text is walked character by character.
size_t baseNameStart(const std::string& text) {
    size_t start = text.size() >= 2 && text[1] == ':' && !sjis_is_lead(static_cast<uint8_t>(text[0])) ? 2 : 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (sjis_is_lead(static_cast<uint8_t>(text[i]))) {
            ++i;
        } else if (text[i] == '\\') {
            start = i + 1;
        }
    }
    return start;
}
}  // namespace

StartFileName startFileName(const std::string& text) {
    StartFileName result;
    result.path = text;
    const size_t start = baseNameStart(text);
    // Only the base name decides whether an extension is missing: a point in
    // a directory name ("..\DEMO1") must not keep ".QD3" from being added.
    if (text.find('.', start) == std::string::npos) result.path += ".QD3";
    result.bareName = start == 0;
    result.directory = text.substr(0, start);
    const std::string base = result.path.substr(start);
    const size_t point = base.find('.');
    const std::string name = base.substr(0, point);
    const std::string extension = base.substr(point + 1, 3);
    result.fits = name.size() <= 8;
    if (result.fits) result.fileName = name + std::string(8 - name.size(), ' ') + "." + extension;
    return result;
}
