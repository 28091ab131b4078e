#pragma once
// What a key does in the file browser. Each letter acts like the function
// key under which the menu shows it.

#include "platform/keyboard.h"

enum class BrowserCommand {
    None,
    Select,  // Enter
    Quit,
    Path,
    Rename,
    Delete,
    Print,
    Sort,
    Convert,
    OneColumn,
    ThreeColumns,
    FiveColumns,
    Up,
    Down,
    Left,
    Right,
    RollUp,
    RollDown,
};

// key as read, not yet upper-cased.
BrowserCommand browserCommand(const Key& key);
