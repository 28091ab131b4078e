#pragma once
// What a key means to the field editor, and the rules of the file names
// it edits.

#include <string>
#include <string_view>

#include "platform/keyboard.h"

enum class FieldKey {
    Leave,  // handed back to the caller, which decides what comes next
    Home,
    End,  // HELP, which the keyboard labels END as well
    Left,
    Right,
    Insert,
    Delete,
    BackSpace,
    Character,  // typed into the field
    Ignored,
};

FieldKey classifyFieldKey(const Key& key);

// Paste or copy, which only the screens that use the clipboard take.
bool isClipboardKey(const Key& key);

// The characters a DOS file name must not contain, shared by every place
// that lets the user type a file name.
inline constexpr std::string_view FILE_NAME_FORBIDDEN = ";:.,\"<>[]\\?|/*+=";

// "ﾌｧｲﾙ名には[ " + the forbidden characters + "  ]は使用できません　......."
std::string fileNameErrorText();
// True when a one-byte character of name is one of the forbidden ones. The
// second byte of a two-byte character may have the code of "\" or "|" and
// is part of that character, not a separator.
bool hasForbiddenFileNameChar(std::string_view name);
