#include "shell/option_parser.h"

#include "platform/text_screen.h"

namespace {

// Options are taken out by overwriting them with blanks, so the rest of the
// text keeps its positions and whatever is left names the start file.
void blankOut(std::string& text, size_t pos, size_t count) {
    for (size_t i = pos; i < text.size() && i < pos + count; ++i) text[i] = ' ';
}

char charAt(const std::string& text, size_t pos) {
    return pos < text.size() ? text[pos] : '\0';
}

std::string trimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The path of -P runs to the next option or the next blank, whichever comes
// first: a DOS directory name never holds a blank, so a blank always ends it.
void takeDataDir(std::string& text, size_t dash, StartOptions& options) {
    const size_t start = dash + 2;
    size_t end = text.find_first_of("- ", start);
    if (end == std::string::npos) end = text.size();
    std::string path = start < end ? text.substr(start, end - start) : "";
    if (path.empty() || path.back() != '\\') path += '\\';
    if (path.front() != '\\') path.insert(path.begin(), '\\');
    options.dataDir = path;
    blankOut(text, dash, end - dash);
}

// -B alone (or followed by "-" or a blank) and -B0 select the monochrome
// scheme; a digit beyond the last scheme or any other character is refused.
bool takeScheme(std::string& text, size_t dash, StartOptions& options) {
    const char n = charAt(text, dash + 2);
    if (n == '\0' || n == '-' || n == ' ' || n == '0') {
        options.colourScheme = 0;
        blankOut(text, dash, n == '0' ? 3 : 2);
        return true;
    }
    if (n >= '1' && n <= '5') {
        options.colourScheme = static_cast<int16_t>(n - '0');
        blankOut(text, dash, 3);
        return true;
    }
    return false;
}

// The options -GM, -GW, -GT, -GK, -GY and -GH: their digits follow "-G?".
bool takeGraphOption(std::string& text, size_t dash, char letter, StartOptions& options) {
    const size_t digits = dash + 3;
    switch (letter) {
        case 'M': {
            const int mask = optionValue(text, digits, 2);
            options.boldMask = static_cast<int16_t>(mask <= 15 ? mask : 0);
            blankOut(text, dash, 5);
            return true;
        }
        case 'W':
            options.sizeCode = static_cast<int16_t>(optionValue(text, digits, 3));
            blankOut(text, dash, 6);
            return true;
        case 'T':
            options.titleCode = static_cast<int16_t>(optionValue(text, digits, 2));
            blankOut(text, dash, 5);
            return true;
        case 'K':
            options.tickFrameCode = static_cast<int16_t>(optionValue(text, digits, 2));
            blankOut(text, dash, 5);
            return true;
        case 'Y':
            options.yNameDirection = static_cast<int16_t>(optionValue(text, digits, 1));
            blankOut(text, dash, 4);
            return true;
        case 'H':
            options.legendCode = static_cast<int16_t>(230 + optionValue(text, digits, 1));
            blankOut(text, dash, 4);
            return true;
        default:
            return false;
    }
}

bool takeOption(std::string& text, size_t dash, StartOptions& options) {
    const bool graph = charAt(text, dash + 1) == 'G';
    const char letter = charAt(text, dash + (graph ? 2 : 1));
    switch (letter) {
        case 'X':
            options.skipTitle = true;
            blankOut(text, dash, 2);
            return true;
        case 'F':
            options.fepAutoControl = 0;
            blankOut(text, dash, 2);
            return true;
        case 'L':
            options.naturalLog = -1;
            blankOut(text, dash, 2);
            return true;
        case 'S':
            options.listSortByDate = 1;
            blankOut(text, dash, 2);
            return true;
        case 'I': {
            const int printer = optionValue(text, dash + 2, 1);
            options.printFlags = static_cast<int16_t>(printer >= 1 && printer <= 3 ? printer : 1);
            blankOut(text, dash, 3);
            return true;
        }
        case 'R': {
            const int columns = optionValue(text, dash + 2, 1);
            options.listColumns = static_cast<int16_t>(columns == 1 || columns == 5 ? columns : 3);
            blankOut(text, dash, 3);
            return true;
        }
        case 'D': {
            // -D at the very end names no drive and leaves just the colon.
            const char drive = charAt(text, dash + 2);
            options.dataDrive.clear();
            if (drive != '\0') options.dataDrive.push_back(drive);
            options.dataDrive.push_back(':');
            blankOut(text, dash, 3);
            return true;
        }
        case 'P':
            takeDataDir(text, dash, options);
            return true;
        case 'B':
            return takeScheme(text, dash, options);
        default:
            return graph && takeGraphOption(text, dash, letter, options);
    }
}

}  // namespace

std::string upperOptionText(const std::string& text) {
    std::string upper = text;
    for (size_t i = 0; i < upper.size(); ++i) {
        const auto byte = static_cast<uint8_t>(upper[i]);
        if (sjis_is_lead(byte)) {
            ++i;  // the trail byte of a two-byte character may look like a letter
        } else if (byte >= 'a' && byte <= 'z') {
            upper[i] = static_cast<char>(byte - 'a' + 'A');
        }
    }
    return upper;
}

int optionValue(const std::string& text, size_t pos, size_t count) {
    int value = 0;
    for (size_t i = pos; i < text.size() && i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') break;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

ParsedOptions parseOptionString(const std::string& text, StartOptions& options) {
    std::string work = text;
    for (size_t dash = work.find('-'); dash != std::string::npos; dash = work.find('-')) {
        if (!takeOption(work, dash, options)) return ParsedOptions{false, ""};
    }
    return ParsedOptions{true, trimBlanks(work)};
}
