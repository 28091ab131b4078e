#pragma once
// The one editor of every text and number the user types: a fixed-width
// field edited in place on the text screen.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

constexpr int16_t INSERT_MODE = -1;
constexpr int16_t OVERWRITE_MODE = 0;

// Edits a field of width columns at the cursor and returns its text without
// trailing spaces. exitKey receives the key that ended the edit. insertMode
// belongs to the caller, so that several fields share one mode. The cursor is
// left hidden at the start of the field, with indicatorColour selected.
// With clipboardKeys the clipboard's keys end the edit as well, for the
// screens that paste and copy; elsewhere they do nothing.
std::string EditField(std::string_view text, int16_t width, Key& exitKey, int16_t fepOn, int16_t& insertMode,
                      int16_t colour, int16_t indicatorColour, bool clipboardKeys = false);

// The colour a field is shown in while it is edited: reverse video toggled.
int editColour(int colour);

// Lets the user edit the eight-byte base name of the document's file name at
// (row, column) until it is neither empty nor holds a forbidden character;
// then the name becomes fileName, upper-cased with the extension ".QD3", and
// is shown in colour. exitKey receives the key that ended the last edit;
// every key that ends an edit, ESC too, accepts the name.
void EditFileName(int column, int row, int16_t colour, Key& exitKey);

// Switches the Kanji input front end: "ON" or "OFF" in either case; any
// other command does nothing.
void FepControl(std::string_view command);
