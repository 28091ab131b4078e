#pragma once
// The characters a DOS file name must not contain, shared by every place
// that lets the user type a file name.

#include <string>
#include <string_view>

inline constexpr std::string_view FILE_NAME_FORBIDDEN = ";:.,\"<>[]\\?|/*+=";

// "ﾌｧｲﾙ名には[ " + the forbidden characters + "  ]は使用できません　......."
std::string fileNameErrorText();
// True when a one-byte character of name is one of the forbidden ones. The
// second byte of a two-byte character may have the code of "\" or "|" and
// is part of that character, not a separator.
bool hasForbiddenFileNameChar(std::string_view name);
