#pragma once
// What each key does on the command bar and on the initial menu.

#include <cstdint>

#include "platform/keyboard.h"

enum class BarAction {
    Ignore,
    Accept,        // return mode
    AskBeforeNew,  // with unsaved changes ask first; S saves first (saveMode)
    Quit,          // the quit confirmation
    EditFileName,  // SHIFT+f･2
    PaperView,     // space on the graph screen
    FullView,      // HOME/CLR on the graph screen
    Copy,          // Ctrl+C: what the screen under the bar shows, onto the clipboard
    ExportGraph,   // f･9 on the graph screen
};

struct BarKey {
    BarAction action = BarAction::Ignore;
    int16_t mode = 0;
    int16_t saveMode = 0;
};

// key as read, not yet upper-cased.
BarKey commandBarKey(const Key& key);

enum class MenuAction { Ignore, Accept, Quit };

struct MenuKey {
    MenuAction action = MenuAction::Ignore;
    int16_t mode = 0;
};

MenuKey initialMenuKey(const Key& key);

// Letters of the bars and questions. A key is compared upper-cased, and a
// half-width katakana counts as the letter whose key gives it in kana mode.
// The key with its ASCII letters upper-cased; kana and two-byte characters
// are left alone.
Key upperKey(const Key& key);
// The upper-case letter a one-byte key stands for, or 0 when it stands for
// none of the letters the bars and questions listen to.
char keyLetter(const Key& key);
