#include "platform/sdl/sdl_keymap.h"

#include <array>
#include <utility>

namespace {
struct SpecialKey {
    SDL_Keycode host = SDLK_UNKNOWN;
    KeyNumber number = KeyNumber::F1;
};

// The PC-9801 had HOME/CLR and HELP where a PC has Home and End, and its
// ROLL keys move the text the other way round from Page Up and Page Down.
constexpr std::array<SpecialKey, 10> NAVIGATION_KEYS = {{
    {SDLK_HOME, KeyNumber::Home},
    {SDLK_END, KeyNumber::Help},
    {SDLK_PAGEUP, KeyNumber::RollDown},
    {SDLK_PAGEDOWN, KeyNumber::RollUp},
    {SDLK_INSERT, KeyNumber::Ins},
    {SDLK_DELETE, KeyNumber::Del},
    {SDLK_UP, KeyNumber::Up},
    {SDLK_DOWN, KeyNumber::Down},
    {SDLK_LEFT, KeyNumber::Left},
    {SDLK_RIGHT, KeyNumber::Right},
}};

// Keypad keys without Num Lock act as the navigation keys printed on them.
constexpr std::array<SpecialKey, 10> KEYPAD_NAVIGATION = {{
    {SDLK_KP_7, KeyNumber::Home},
    {SDLK_KP_1, KeyNumber::Help},
    {SDLK_KP_9, KeyNumber::RollDown},
    {SDLK_KP_3, KeyNumber::RollUp},
    {SDLK_KP_0, KeyNumber::Ins},
    {SDLK_KP_PERIOD, KeyNumber::Del},
    {SDLK_KP_8, KeyNumber::Up},
    {SDLK_KP_2, KeyNumber::Down},
    {SDLK_KP_4, KeyNumber::Left},
    {SDLK_KP_6, KeyNumber::Right},
}};

struct KeypadChar {
    SDL_Keycode host = SDLK_UNKNOWN;
    char character = ' ';
    bool needs_num_lock = true;
};

constexpr std::array<KeypadChar, 16> KEYPAD_CHARS = {{
    {SDLK_KP_0, '0'},
    {SDLK_KP_1, '1'},
    {SDLK_KP_2, '2'},
    {SDLK_KP_3, '3'},
    {SDLK_KP_4, '4'},
    {SDLK_KP_5, '5'},
    {SDLK_KP_6, '6'},
    {SDLK_KP_7, '7'},
    {SDLK_KP_8, '8'},
    {SDLK_KP_9, '9'},
    {SDLK_KP_PERIOD, '.'},
    {SDLK_KP_PLUS, '+', false},
    {SDLK_KP_MINUS, '-', false},
    {SDLK_KP_MULTIPLY, '*', false},
    {SDLK_KP_DIVIDE, '/', false},
    {SDLK_KP_EQUALS, '=', false},
}};

using ShiftPair = std::pair<char, char>;

// What Shift makes of the unshifted character of a key. Letters are handled
// apart because Caps Lock acts on them too.
constexpr std::array<ShiftPair, 21> US_SHIFT = {{
    {'`', '~'}, {'1', '!'},  {'2', '@'}, {'3', '#'},  {'4', '$'}, {'5', '%'}, {'6', '^'},
    {'7', '&'}, {'8', '*'},  {'9', '('}, {'0', ')'},  {'-', '_'}, {'=', '+'}, {'[', '{'},
    {']', '}'}, {'\\', '|'}, {';', ':'}, {'\'', '"'}, {',', '<'}, {'.', '>'}, {'/', '?'},
}};
// Shift with 0 gives nothing on a JIS keyboard, so it is absent here.
constexpr std::array<ShiftPair, 19> JIS_SHIFT = {{
    {'1', '!'}, {'2', '"'}, {'3', '#'}, {'4', '$'}, {'5', '%'}, {'6', '&'}, {'7', '\''},
    {'8', '('}, {'9', ')'}, {'-', '='}, {'^', '~'}, {'@', '`'}, {'[', '{'}, {';', '+'},
    {':', '*'}, {']', '}'}, {',', '<'}, {'.', '>'}, {'/', '?'},
}};

Key one_byte(char character) {
    return Key(1, character);
}

std::optional<Key> function_key(SDL_Keycode host, bool shifted) {
    if (host < SDLK_F1 || host > SDLK_F10) {
        return std::nullopt;
    }
    const int offset = static_cast<int>(host - SDLK_F1);
    const int first = static_cast<int>(shifted ? KeyNumber::ShiftF1 : KeyNumber::F1);
    return special_key(static_cast<KeyNumber>(first + offset));
}

template <size_t N>
std::optional<Key> special_from(const std::array<SpecialKey, N>& table, SDL_Keycode host) {
    for (const SpecialKey& key : table) {
        if (key.host == host) {
            return special_key(key.number);
        }
    }
    return std::nullopt;
}

std::optional<Key> control_key(SDL_Keycode host) {
    switch (host) {
        case SDLK_BACKSPACE:
            return one_byte('\b');
        case SDLK_TAB:
            return one_byte('\t');
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return one_byte('\r');
        case SDLK_ESCAPE:
            return one_byte('\x1b');
        default:
            return std::nullopt;
    }
}

// The keypad digits are characters only with Num Lock; without it they are
// navigation keys, and KP_5 is nothing at all.
std::optional<Key> keypad_key(SDL_Keycode host, bool num_lock, bool characters_allowed) {
    for (const KeypadChar& key : KEYPAD_CHARS) {
        if (key.host != host) {
            continue;
        }
        if (num_lock || !key.needs_num_lock) {
            return characters_allowed ? std::optional<Key>(one_byte(key.character)) : std::nullopt;
        }
        return special_from(KEYPAD_NAVIGATION, host);
    }
    return std::nullopt;
}

template <size_t N>
std::optional<Key> shifted_from(const std::array<ShiftPair, N>& table, char plain) {
    for (const ShiftPair& pair : table) {
        if (pair.first == plain) {
            return one_byte(pair.second);
        }
    }
    return std::nullopt;
}

std::optional<Key> layout_character(const SDL_Keysym& keysym, HostLayout layout) {
    const SDL_Keycode host = keysym.sym;
    const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
    if (host >= 'a' && host <= 'z') {
        const bool upper = shift != ((keysym.mod & KMOD_CAPS) != 0);
        return one_byte(static_cast<char>(upper ? host - 'a' + 'A' : host));
    }
    if (host < ' ' || host > '~') {
        return std::nullopt;
    }
    if (!shift) {
        return one_byte(static_cast<char>(host));
    }
    if (layout == HostLayout::Jis) {
        // Both backslash keys of a JIS keyboard are the yen sign; ろ gives
        // the underscore with Shift, the yen key the bar.
        if (host == '\\') {
            return one_byte(keysym.scancode == SDL_SCANCODE_INTERNATIONAL1 ? '_' : '|');
        }
        return shifted_from(JIS_SHIFT, static_cast<char>(host));
    }
    return shifted_from(US_SHIFT, static_cast<char>(host));
}
}  // namespace

HostLayout host_layout_from_key_right_of_p(SDL_Keycode key) {
    return key == SDLK_AT ? HostLayout::Jis : HostLayout::Us;
}

bool is_kana_lock_toggle(const SDL_Keysym& keysym) {
    return keysym.sym == SDLK_SCROLLLOCK || keysym.scancode == SDL_SCANCODE_INTERNATIONAL2 ||
           keysym.scancode == SDL_SCANCODE_LANG3 || keysym.scancode == SDL_SCANCODE_LANG4;
}

namespace {
// Ctrl+V and Shift+Insert paste and Ctrl+C copies, as on every desktop;
// other Ctrl combinations stay shortcuts that type nothing.
std::optional<Key> clipboard_key(const SDL_Keysym& keysym) {
    const bool ctrl_only =
        (keysym.mod & KMOD_CTRL) != 0 && (keysym.mod & (KMOD_ALT | KMOD_GUI | KMOD_SHIFT)) == 0;
    if (ctrl_only && keysym.sym == SDLK_v) return special_key(KeyNumber::Paste);
    if (ctrl_only && keysym.sym == SDLK_c) return special_key(KeyNumber::Copy);
    const bool shift_only =
        (keysym.mod & KMOD_SHIFT) != 0 && (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0;
    if (shift_only && keysym.sym == SDLK_INSERT) return special_key(KeyNumber::Paste);
    return std::nullopt;
}
}  // namespace

std::optional<Key> map_host_key(const SDL_Keysym& keysym, const KeyMapState& state) {
    const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
    if (std::optional<Key> key = function_key(keysym.sym, shift)) {
        return key;
    }
    if (std::optional<Key> key = clipboard_key(keysym)) {
        return key;
    }
    if (std::optional<Key> key = special_from(NAVIGATION_KEYS, keysym.sym)) {
        return key;
    }
    if (std::optional<Key> key = control_key(keysym.sym)) {
        return key;
    }
    // Ctrl, Alt and the desktop's own key belong to shortcuts, not to text;
    // and while the input method is on, the characters arrive from it.
    const bool characters_allowed =
        (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI | KMOD_MODE)) == 0 && !state.text_from_input_method;
    if (keysym.sym >= SDLK_KP_DIVIDE && keysym.sym <= SDLK_KP_EQUALS) {
        return keypad_key(keysym.sym, (keysym.mod & KMOD_NUM) != 0, characters_allowed);
    }
    if (!characters_allowed) {
        return std::nullopt;
    }
    if (state.kana_lock) {
        if (std::optional<Key> kana = kana_for_scancode(keysym.scancode, shift)) {
            return kana;
        }
    }
    return layout_character(keysym, state.layout);
}
