#pragma once
// The desktop's clipboard, offered to the screens in the program's own text
// form. Text crosses to the host as UTF-8; characters Shift-JIS cannot hold
// come in as "?", and a byte-order mark is dropped.

#include <string>
#include <string_view>

// Empty when the clipboard holds no text.
std::string clipboard_get_text();
// False when the host refused the text.
bool clipboard_set_text(std::string_view sjis);
