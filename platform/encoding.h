#pragma once
// Conversion between the program's Shift-JIS (CP932) and the host's UTF-8.
// Only the edges of the platform use it: glyphs, keys and the input method.

#include <string>
#include <string_view>

// Bytes that are not valid CP932 become U+FFFD.
std::string sjis_to_utf8(std::string_view sjis);
// Characters CP932 cannot hold, and bytes that are no UTF-8, become
// replacement (dropped when it is empty); *lossless tells whether any did.
std::string utf8_to_sjis(std::string_view utf8, bool* lossless = nullptr, std::string_view replacement = "");
