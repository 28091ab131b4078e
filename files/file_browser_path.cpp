#include "files/file_browser_path.h"

#include "console/sjis_text.h"

namespace {

constexpr size_t DRIVE_BYTES = 2;

// The position of the last "\" that is a character of its own; the second
// byte of a two-byte character may have the same code.
size_t lastSeparator(std::string_view text) {
    size_t found = std::string_view::npos;
    for (size_t pos = 0; pos < text.size(); pos += static_cast<size_t>(sjisCharBytes(text, pos))) {
        if (text[pos] == '\\') found = pos;
    }
    return found;
}

bool endsWithSeparator(std::string_view text) {
    return !text.empty() && lastSeparator(text) == text.size() - 1;
}

}  // namespace

PathParts splitPathText(std::string_view typed) {
    const std::string text = sjisUpperCase(typed);
    PathParts parts;
    parts.drive = text.substr(0, DRIVE_BYTES);
    std::string rest = text.size() > DRIVE_BYTES ? text.substr(DRIVE_BYTES) : "";
    if (rest.empty() || rest[0] != '\\') rest.insert(0, 1, '\\');
    const size_t separator = lastSeparator(rest);
    parts.dir = rest.substr(0, separator + 1);
    parts.mask = rest.substr(separator + 1);
    if (parts.mask.empty() || parts.mask == "." || parts.mask.find('.') == std::string::npos)
        parts.mask = "*.*";
    return parts;
}

std::string parentDir(std::string_view dir) {
    std::string_view inner = dir;
    if (endsWithSeparator(inner)) inner.remove_suffix(1);
    const size_t separator = lastSeparator(inner);
    if (separator == std::string_view::npos) return "\\";
    return std::string(inner.substr(0, separator + 1));
}

std::string childDir(std::string_view dir, std::string_view name) {
    std::string child(dir);
    if (!endsWithSeparator(child)) child += '\\';
    child += name;
    child += '\\';
    return child;
}

std::string directoryToEnter(std::string_view currentPath) {
    std::string dir(currentPath);
    const bool root = dir.size() <= DRIVE_BYTES + 1;
    if (!root && endsWithSeparator(dir)) dir.pop_back();
    return dir;
}
