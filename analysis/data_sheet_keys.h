#pragma once
// The keys that end the edit of a cell and what the sheet makes of them.

#include <cstdint>

#include "platform/keyboard.h"

enum class SheetKey {
    Other,  // ignored: the same cell is edited again
    New,    // f･1 and SHIFT+f･1, mode 1 or 11
    FileName,
    Items,
    LeaveFor,  // f･3 to f･7 and SHIFT+f･5 to SHIFT+f･7, to mode
    SortByX,
    SortByY1,
    Print,
    Left,
    Up,
    Down,
    Next,  // Enter, right, TAB
    RollDown,
    RollUp,
    Escape,
    Paste,
    Copy,
};

struct SheetCommand {
    SheetKey key = SheetKey::Other;
    int16_t mode = 0;      // the mode it leaves for
    int16_t saveMode = 0;  // New: the mode that saves first
};

SheetCommand sheetCommandOf(const Key& key);
