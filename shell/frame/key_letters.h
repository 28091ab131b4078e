#pragma once
// Letters of the bars and questions. A key is compared upper-cased, and a
// half-width katakana counts as the letter whose key gives it in kana mode.

#include "platform/keyboard.h"

// The key with its ASCII letters upper-cased; kana and two-byte characters
// are left alone.
Key upperKey(const Key& key);
// The upper-case letter a one-byte key stands for, or 0 when it stands for
// none of the letters the bars and questions listen to.
char keyLetter(const Key& key);
