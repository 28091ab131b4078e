#include "console/screen_code.h"

std::string codeBytes(int code) {
    if (code > 255) return {static_cast<char>((code >> 8) & 0xFF), static_cast<char>(code & 0xFF)};
    return std::string(1, static_cast<char>(code & 0xFF));
}
