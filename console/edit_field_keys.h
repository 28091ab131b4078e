#pragma once
// What a key means to the field editor.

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
