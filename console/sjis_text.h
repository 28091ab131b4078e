#pragma once
// Shift-JIS text: walking it, fitting it to a width, and screen codes.
//
// Walking Shift-JIS text by characters. A trail byte can look like a lead
// byte or like an ASCII letter, so a position is only known to start a
// character after walking from the beginning of the text.

#include <string>
#include <string_view>

// Bytes taken by the character that starts at pos: 2 for a lead byte that
// has its trail byte in the text, 1 otherwise.
int sjisCharBytes(std::string_view text, size_t pos);
// First byte of the character that covers pos (pos itself, or pos - 1 when
// pos is the second byte of a two-byte character).
size_t sjisCharStart(std::string_view text, size_t pos);
// Upper-cases the one-byte letters a-z only; the bytes of two-byte
// characters and half-width kana are left alone.
std::string sjisUpperCase(std::string_view text);

// The first width bytes of text, padded with spaces to exactly width bytes.
// A two-byte character whose second byte would fall outside the width is
// replaced by a space, so no half character is ever shown.
std::string FitText(std::string_view text, int width);

// Writing back a character as the text screen reported it.
// The bytes of a character code read from the screen: two bytes for a code
// above 255, one byte otherwise.
std::string codeBytes(int code);
