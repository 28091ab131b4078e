#pragma once
// The key script of a headless run: blank-separated tokens that type keys,
// let time pass on the headless clock and take snaps of the screen.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

// Hold: the run stays where it is, as a person who stops typing would,
// until it is ended from outside (a signal).
enum class ScriptTokenKind { Key, Wait, Snap, Hold };

struct ScriptToken {
    ScriptTokenKind kind = ScriptTokenKind::Key;
    Key key;                   // Key: one key in the program's form (Shift-JIS)
    int64_t wait_seconds = 0;  // Wait
    std::string snap_name;     // Snap

    bool operator==(const ScriptToken&) const = default;
};

struct KeyScript {
    std::vector<ScriptToken> tokens;
    std::string error;  // empty when the whole script was understood
};

// The script is UTF-8; quoted texts become one Shift-JIS key per character.
KeyScript parse_key_script(std::string_view utf8_script);
