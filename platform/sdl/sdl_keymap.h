#pragma once
// How a host key press becomes a key of the machine: special keys by their
// PC-9801 key numbers, characters by the host layout, and half-width katakana
// by the key's place in the JIS kana layout while the kana lock is on.

#include <SDL2/SDL_keyboard.h>

#include <optional>

#include "platform/keyboard.h"

// The host layouts whose shifted characters we know. A layout is recognised
// by the key right of P: '[' on US keyboards, '@' on Japanese ones.
enum class HostLayout { Us, Jis };

HostLayout host_layout_from_key_right_of_p(SDL_Keycode key);

struct KeyMapState {
    HostLayout layout = HostLayout::Us;
    bool kana_lock = false;
    // While the input method is on it delivers the characters itself as
    // text, so a key press may only give the keys that are not characters.
    bool text_from_input_method = false;
};

// The machine key for one key press, or nothing when the press gives none
// (modifiers, keys the machine lacks, Ctrl or Alt with a character key).
std::optional<Key> map_host_key(const SDL_Keysym& keysym, const KeyMapState& state);

// True for the keys that toggle the kana lock: カタカナ/ひらがな and Scroll Lock.
bool is_kana_lock_toggle(const SDL_Keysym& keysym);

// The half-width katakana of a key in the JIS kana layout, or nothing for a
// key outside it. shifted gives the small kana and the kana punctuation.
std::optional<Key> kana_for_scancode(SDL_Scancode scancode, bool shifted);
