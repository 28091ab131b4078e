#pragma once
// Keys arrive as the machine's BASIC saw them: a plain key as its one byte,
// a two-byte character as one two-byte string, and a special key as the
// two-byte string NUL followed by its key number.

#include <string>

using Key = std::string;

enum class KeyNumber : unsigned char {
    F1 = 59,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    Home = 71,
    Up = 72,
    RollDown = 73,
    Left = 75,
    Right = 77,
    Help = 79,
    Down = 80,
    RollUp = 81,
    Ins = 82,
    Del = 83,
    ShiftF1 = 84,
    ShiftF2,
    ShiftF3,
    ShiftF4,
    ShiftF5,
    ShiftF6,
    ShiftF7,
    ShiftF8,
    ShiftF9,
    ShiftF10,
    // The desktop's clipboard keys, which the PC-9801 did not have: Ctrl+V
    // and Shift+Insert paste, Ctrl+C copies. Screens that take no part in
    // the clipboard ignore them like any key they do not know.
    Paste = 120,
    Copy = 121,
};

Key special_key(KeyNumber number);
bool is_special_key(const Key& key, KeyNumber number);

// Returns at once; empty when no key waits.
Key key_poll();
// Blocks until a key arrives and removes it from the queue.
Key key_wait();
// True when a key is waiting (the key stays queued).
bool key_waiting();
// Lets seconds pass, ending early when a key arrives; the key stays queued.
void sleep_seconds(int seconds);

// Front ends deliver keys here.
void key_push(Key key);
void key_clear_queue();
