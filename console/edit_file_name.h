#pragma once

#include <cstdint>

#include "platform/keyboard.h"

// Lets the user edit the eight-byte base name of the document's file name at
// (row, column) until it is neither empty nor holds a forbidden character;
// then the name becomes fileName, upper-cased with the extension ".QD3", and
// is shown in colour. exitKey receives the key that ended the last edit;
// every key that ends an edit, ESC too, accepts the name.
void EditFileName(int column, int row, int16_t colour, Key& exitKey);
