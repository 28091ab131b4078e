#pragma once
// The keys the screen tests type, under the names of the keyboard's keys.

#include "platform/keyboard.h"

inline Key fkey(KeyNumber number) {
    return special_key(number);
}

inline const Key ENTER = "\r";
inline const Key ESC = "\x1b";
inline const Key TAB = "\t";
inline const Key BS = "\b";
inline const Key UP = special_key(KeyNumber::Up);
inline const Key DOWN = special_key(KeyNumber::Down);
inline const Key LEFT = special_key(KeyNumber::Left);
inline const Key RIGHT = special_key(KeyNumber::Right);
inline const Key HOME = special_key(KeyNumber::Home);
// The PC-98 keyboard has no End: HELP stands in its place.
inline const Key END = special_key(KeyNumber::Help);
inline const Key INS = special_key(KeyNumber::Ins);
inline const Key DEL = special_key(KeyNumber::Del);
inline const Key F1 = special_key(KeyNumber::F1);
inline const Key F2 = special_key(KeyNumber::F2);
inline const Key F3 = special_key(KeyNumber::F3);
inline const Key F5 = special_key(KeyNumber::F5);
