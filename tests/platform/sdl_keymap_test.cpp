/*
 * Checks how one SDL key press, together with the host layout, the kana lock and the input method
 * flag, turns into an optional Key. The tables pair a keysym built by press() with the bytes it
 * should give, and expect_all() runs them through map_host_key() under one KeyMapState. No window
 * or SDL initialisation is involved, because scancode_of() fills in the physical key that a real
 * event would carry. The tests share no mutable state, so their order does not matter. The last
 * two look at the helpers beside the mapper: the raw kana table, the kana lock toggle and the
 * layout detection.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/sdl_keymap.h"

namespace {
// The physical key of a US keyboard for a key code; SDL's own lookup needs
// an initialised keyboard.
SDL_Scancode scancode_of(SDL_Keycode sym) {
    // Keys without a character carry their scancode inside the key code under this mask bit, so
    // clearing it is enough. SDLK_F1 is the mask plus 58, and 58 is SDL_SCANCODE_F1.
    if ((sym & SDLK_SCANCODE_MASK) != 0) {
        return static_cast<SDL_Scancode>(sym & ~SDLK_SCANCODE_MASK);
    }
    // SDL numbers the letter scancodes in alphabetical order, so the distance from 'a' carries
    // over: 'c' is two past SDL_SCANCODE_A.
    if (sym >= 'a' && sym <= 'z') {
        return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (sym - 'a'));
    }
    // Zero is left out because its scancode follows that of 9 instead of preceding that of 1; the
    // table below has it.
    if (sym >= '1' && sym <= '9') {
        return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (sym - '1'));
    }
    // '^' shares the position of '=' because the JIS keyboard has it there. '@' and ':' have no
    // entry and come out as unknown, so cases using them must pass their scancode to press().
    // Delete is listed because its key code is a plain character code without the mask bit.
    static const std::map<SDL_Keycode, SDL_Scancode> others = {
        {'0', SDL_SCANCODE_0},
        {'-', SDL_SCANCODE_MINUS},
        {'=', SDL_SCANCODE_EQUALS},
        {'[', SDL_SCANCODE_LEFTBRACKET},
        {']', SDL_SCANCODE_RIGHTBRACKET},
        {'\\', SDL_SCANCODE_BACKSLASH},
        {';', SDL_SCANCODE_SEMICOLON},
        {'\'', SDL_SCANCODE_APOSTROPHE},
        {'`', SDL_SCANCODE_GRAVE},
        {',', SDL_SCANCODE_COMMA},
        {'.', SDL_SCANCODE_PERIOD},
        {'/', SDL_SCANCODE_SLASH},
        {' ', SDL_SCANCODE_SPACE},
        {'^', SDL_SCANCODE_EQUALS},
        {SDLK_RETURN, SDL_SCANCODE_RETURN},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE},
        {SDLK_TAB, SDL_SCANCODE_TAB},
        {SDLK_DELETE, SDL_SCANCODE_DELETE},
    };
    const auto found = others.find(sym);
    return found == others.end() ? SDL_SCANCODE_UNKNOWN : found->second;
}

// SDL_SCANCODE_UNKNOWN as the last argument means "work it out from sym". Pass a real scancode
// when two keys share a key code, as the two JIS backslash keys do, or when scancode_of() has no
// entry for it.
SDL_Keysym press(SDL_Keycode sym, uint16_t mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Keysym keysym{};
    keysym.sym = sym;
    keysym.mod = mod;
    keysym.scancode = scancode == SDL_SCANCODE_UNKNOWN ? scancode_of(sym) : scancode;
    return keysym;
}

// A key without a character is two bytes, zero and then its number. It is built from separate
// chars because a C string literal would end at the leading zero.
Key special(int number) {
    return Key{'\0', static_cast<char>(number)};
}

// Turns a result into text that can be compared and read in a failure message: special(59) becomes
// "0 59 ". A missing key gives "(none)", which keeps it apart from an empty Key, shown as an empty
// string.
std::string show(const std::optional<Key>& key) {
    if (!key) {
        return "(none)";
    }
    std::string text;
    // The bytes are taken as unsigned so that half-width kana, which lie above 127, print as
    // positive numbers.
    for (unsigned char byte : *key) {
        text += std::to_string(byte) + " ";
    }
    return text;
}

struct Case {
    SDL_Keysym keysym;
    std::optional<Key> expected;
};

// Uses EXPECT and not ASSERT, so one wrong entry does not hide those after it. The message names
// the key and its modifier bits, but not the state; a caller looping over states has to add that
// itself.
void expect_all(const std::vector<Case>& cases, const KeyMapState& state) {
    for (const Case& c : cases) {
        EXPECT_EQ(show(map_host_key(c.keysym, state)), show(c.expected))
            << "key " << SDL_GetKeyName(c.keysym.sym) << " mod " << c.keysym.mod;
    }
}

const std::vector<Case>& machine_keys() {
    // F1 to F10 are numbered 59 to 68, and with Shift 84 to 93, so F10 is 58 + 10 and Shift+F10 is
    // 83 + 10. Ctrl leaves F2 at its plain 60, and Shift leaves the up arrow at 72. F11 and a
    // modifier pressed alone give nothing.
    static const std::vector<Case> cases = {
        {press(SDLK_F1), special(59)},
        {press(SDLK_F5), special(63)},
        {press(SDLK_F10), special(68)},
        {press(SDLK_F1, KMOD_LSHIFT), special(84)},
        {press(SDLK_F10, KMOD_RSHIFT), special(93)},
        {press(SDLK_F11), std::nullopt},
        {press(SDLK_HOME), special(71)},
        {press(SDLK_END), special(79)},
        {press(SDLK_PAGEUP), special(73)},
        {press(SDLK_PAGEDOWN), special(81)},
        {press(SDLK_INSERT), special(82)},
        {press(SDLK_DELETE), special(83)},
        {press(SDLK_UP), special(72)},
        {press(SDLK_DOWN), special(80)},
        {press(SDLK_LEFT), special(75)},
        {press(SDLK_RIGHT), special(77)},
        {press(SDLK_UP, KMOD_LSHIFT), special(72)},
        {press(SDLK_BACKSPACE), Key("\b")},
        {press(SDLK_TAB), Key("\t")},
        {press(SDLK_RETURN), Key("\r")},
        {press(SDLK_KP_ENTER), Key("\r")},
        {press(SDLK_ESCAPE), Key("\x1b")},
        {press(SDLK_F2, KMOD_LCTRL), special(60)},
        {press(SDLK_LSHIFT, KMOD_LSHIFT), std::nullopt},
        {press(SDLK_CAPSLOCK), std::nullopt},
    };
    return cases;
}
}  // namespace

// Special and control keys come from the key press whatever gives the
// characters, so they must survive the kana lock and the input method.
TEST(SdlKeyMap, MachineKeysInEveryState) {
    for (bool kana_lock : {false, true}) {
        for (bool input_method : {false, true}) {
            // The same table runs four times, so the trace is what tells which combination failed.
            SCOPED_TRACE("kana " + std::to_string(kana_lock) + " ime " + std::to_string(input_method));
            expect_all(machine_keys(), KeyMapState{HostLayout::Us, kana_lock, input_method});
        }
    }
}

TEST(SdlKeyMap, CharactersOfTheUsLayout) {
    // Caps Lock and Shift cancel out for letters: z gives "Z" with Caps Lock alone and "z" again
    // with both.
    expect_all(
        {
            {press(SDLK_a), Key("a")},
            {press(SDLK_a, KMOD_LSHIFT), Key("A")},
            {press(SDLK_z, KMOD_CAPS), Key("Z")},
            {press(SDLK_z, KMOD_CAPS | KMOD_LSHIFT), Key("z")},
            {press(SDLK_SPACE), Key(" ")},
            {press(SDLK_1), Key("1")},
            {press(SDLK_1, KMOD_LSHIFT), Key("!")},
            {press(SDLK_2, KMOD_LSHIFT), Key("@")},
            {press(SDLK_0, KMOD_LSHIFT), Key(")")},
            {press(SDLK_MINUS, KMOD_LSHIFT), Key("_")},
            {press(SDLK_EQUALS, KMOD_LSHIFT), Key("+")},
            {press(SDLK_SEMICOLON, KMOD_LSHIFT), Key(":")},
            {press(SDLK_QUOTE, KMOD_LSHIFT), Key("\"")},
            {press(SDLK_BACKQUOTE, KMOD_LSHIFT), Key("~")},
            {press(SDLK_BACKSLASH), Key("\\")},
            {press(SDLK_BACKSLASH, KMOD_LSHIFT), Key("|")},
            {press(SDLK_PERIOD), Key(".")},
            {press(SDLK_SLASH, KMOD_RSHIFT), Key("?")},
        },
        KeyMapState{HostLayout::Us, false, false});
}

// Keys that exist on both layouts give different characters with Shift.
TEST(SdlKeyMap, CharactersOfTheJisLayout) {
    // Two keys report SDLK_BACKSLASH here, and only the scancode separates them: with Shift,
    // INTERNATIONAL3 gives "|" and INTERNATIONAL1 gives "_". Shift+0 has no character on this
    // layout, unlike the ")" of the US one.
    expect_all(
        {
            {press(SDLK_2, KMOD_LSHIFT), Key("\"")},
            {press(SDLK_7, KMOD_LSHIFT), Key("'")},
            {press(SDLK_0, KMOD_LSHIFT), std::nullopt},
            {press(SDLK_MINUS, KMOD_LSHIFT), Key("=")},
            {press(SDLK_CARET), Key("^")},
            {press(SDLK_CARET, KMOD_LSHIFT), Key("~")},
            {press(SDLK_AT, KMOD_NONE, SDL_SCANCODE_LEFTBRACKET), Key("@")},
            {press(SDLK_AT, KMOD_LSHIFT, SDL_SCANCODE_LEFTBRACKET), Key("`")},
            {press(SDLK_SEMICOLON, KMOD_LSHIFT), Key("+")},
            {press(SDLK_COLON, KMOD_LSHIFT, SDL_SCANCODE_APOSTROPHE), Key("*")},
            {press(SDLK_BACKSLASH, KMOD_LSHIFT, SDL_SCANCODE_INTERNATIONAL3), Key("|")},
            {press(SDLK_BACKSLASH, KMOD_NONE, SDL_SCANCODE_INTERNATIONAL1), Key("\\")},
            {press(SDLK_BACKSLASH, KMOD_LSHIFT, SDL_SCANCODE_INTERNATIONAL1), Key("_")},
            {press(SDLK_a, KMOD_LSHIFT), Key("A")},
        },
        KeyMapState{HostLayout::Jis, false, false});
}

TEST(SdlKeyMap, ShortcutsAndTheInputMethodGiveNoCharacters) {
    // The kana lock is on, so these keys would give kana if the modifier were ignored; plain
    // SDLK_a, for one, gives "ﾁ".
    expect_all(
        {
            {press(SDLK_a, KMOD_LCTRL), std::nullopt},
            {press(SDLK_z, KMOD_RCTRL), std::nullopt},
            {press(SDLK_1, KMOD_LALT), std::nullopt},
            {press(SDLK_x, KMOD_LGUI), std::nullopt},
            {press(SDLK_q, KMOD_RALT), std::nullopt},
        },
        KeyMapState{HostLayout::Us, true, false});
    // With the input method on, keys that would give text yield nothing. Keypad 1 shows the
    // boundary: with Num Lock it is a digit and is held back, without it it is End (79) and still
    // comes through.
    expect_all(
        {
            {press(SDLK_a), std::nullopt},
            {press(SDLK_SPACE), std::nullopt},
            {press(SDLK_KP_1, KMOD_NUM), std::nullopt},
            {press(SDLK_KP_1), special(79)},
        },
        KeyMapState{HostLayout::Us, false, true});
}

TEST(SdlKeyMap, ClipboardKeysAreTheDesktopsOwn) {
    const Key paste = special(static_cast<int>(KeyNumber::Paste));
    const Key copy = special(static_cast<int>(KeyNumber::Copy));
    // Caps Lock does not count as a further modifier, so Ctrl+V still pastes with it on.
    // Ctrl+Insert is no clipboard key and stays an ordinary Insert.
    const std::vector<Case> cases = {
        {press(SDLK_v, KMOD_LCTRL), paste},
        {press(SDLK_v, KMOD_RCTRL | KMOD_CAPS), paste},
        {press(SDLK_INSERT, KMOD_LSHIFT), paste},
        {press(SDLK_c, KMOD_LCTRL), copy},
        // Only the plain combinations: with another modifier they are shortcuts again.
        {press(SDLK_v, KMOD_LCTRL | KMOD_LSHIFT), std::nullopt},
        {press(SDLK_c, KMOD_LCTRL | KMOD_LALT), std::nullopt},
        {press(SDLK_INSERT, KMOD_LCTRL), special(static_cast<int>(KeyNumber::Ins))},
        {press(SDLK_INSERT), special(static_cast<int>(KeyNumber::Ins))},
        {press(SDLK_v), Key("v")},
    };
    expect_all(cases, KeyMapState{});
    // The input method does not take them either.
    expect_all({{press(SDLK_v, KMOD_LCTRL), paste}}, KeyMapState{HostLayout::Us, false, true});
}

TEST(SdlKeyMap, KeypadFollowsNumLock) {
    // Without Num Lock the digits give the same numbers as the separate navigation keys, such as
    // 71 for both keypad 7 and Home, and keypad 5 gives nothing. The kana lock is on to show that
    // keypad digits stay digits, while the 1 of the main row becomes "ﾇ".
    expect_all(
        {
            {press(SDLK_KP_1, KMOD_NUM), Key("1")},
            {press(SDLK_KP_0, KMOD_NUM), Key("0")},
            {press(SDLK_KP_PERIOD, KMOD_NUM), Key(".")},
            {press(SDLK_KP_7), special(71)},
            {press(SDLK_KP_1), special(79)},
            {press(SDLK_KP_9), special(73)},
            {press(SDLK_KP_3), special(81)},
            {press(SDLK_KP_0), special(82)},
            {press(SDLK_KP_PERIOD), special(83)},
            {press(SDLK_KP_8), special(72)},
            {press(SDLK_KP_2), special(80)},
            {press(SDLK_KP_4), special(75)},
            {press(SDLK_KP_6), special(77)},
            {press(SDLK_KP_5), std::nullopt},
            {press(SDLK_KP_PLUS), Key("+")},
            {press(SDLK_KP_MINUS), Key("-")},
            {press(SDLK_KP_MULTIPLY, KMOD_NUM), Key("*")},
            {press(SDLK_KP_DIVIDE), Key("/")},
        },
        KeyMapState{HostLayout::Us, true, false});
}

TEST(SdlKeyMap, KanaLockGivesTheJisKanaLayout) {
    const std::map<SDL_Keycode, const char*> letters = {
        {SDLK_q, "ﾀ"}, {SDLK_w, "ﾃ"}, {SDLK_e, "ｲ"}, {SDLK_r, "ｽ"}, {SDLK_t, "ｶ"}, {SDLK_y, "ﾝ"},
        {SDLK_u, "ﾅ"}, {SDLK_i, "ﾆ"}, {SDLK_o, "ﾗ"}, {SDLK_p, "ｾ"}, {SDLK_a, "ﾁ"}, {SDLK_s, "ﾄ"},
        {SDLK_d, "ｼ"}, {SDLK_f, "ﾊ"}, {SDLK_g, "ｷ"}, {SDLK_h, "ｸ"}, {SDLK_j, "ﾏ"}, {SDLK_k, "ﾉ"},
        {SDLK_l, "ﾘ"}, {SDLK_z, "ﾂ"}, {SDLK_x, "ｻ"}, {SDLK_c, "ｿ"}, {SDLK_v, "ﾋ"}, {SDLK_b, "ｺ"},
        {SDLK_n, "ﾐ"}, {SDLK_m, "ﾓ"},
    };
    const KeyMapState kana{HostLayout::Us, true, false};
    for (const auto& [sym, expected] : letters) {
        EXPECT_EQ(show(map_host_key(press(sym), kana)), show(Key(expected))) << SDL_GetKeyName(sym);
        // Caps Lock must not act as Shift here, or SDLK_e would give the small "ｨ" instead of "ｲ".
        EXPECT_EQ(show(map_host_key(press(sym, KMOD_CAPS), kana)), show(Key(expected)))
            << SDL_GetKeyName(sym);
    }
    // Shift picks the small form where there is one, as "ｱ" and "ｧ" on the 3 key, and elsewhere
    // another kana or a punctuation mark.
    expect_all(
        {
            {press(SDLK_1), Key("ﾇ")},
            {press(SDLK_3), Key("ｱ")},
            {press(SDLK_3, KMOD_LSHIFT), Key("ｧ")},
            {press(SDLK_0, KMOD_LSHIFT), Key("ｦ")},
            {press(SDLK_e, KMOD_LSHIFT), Key("ｨ")},
            {press(SDLK_z, KMOD_LSHIFT), Key("ｯ")},
            {press(SDLK_LEFTBRACKET), Key("ﾞ")},
            {press(SDLK_RIGHTBRACKET), Key("ﾟ")},
            {press(SDLK_RIGHTBRACKET, KMOD_LSHIFT), Key("｢")},
            {press(SDLK_COMMA), Key("ﾈ")},
            {press(SDLK_COMMA, KMOD_LSHIFT), Key("､")},
            {press(SDLK_PERIOD, KMOD_LSHIFT), Key("｡")},
            {press(SDLK_SLASH, KMOD_LSHIFT), Key("･")},
            {press(SDLK_BACKSLASH, KMOD_NONE, SDL_SCANCODE_INTERNATIONAL1), Key("ﾛ")},
            {press(SDLK_BACKSLASH, KMOD_NONE, SDL_SCANCODE_INTERNATIONAL3), Key("ｰ")},
            // Keys outside the kana layout keep their characters.
            {press(SDLK_SPACE), Key(" ")},
            {press(SDLK_KP_5, KMOD_NUM), Key("5")},
        },
        kana);
}

// The kana layout reaches every half-width katakana and punctuation mark of
// the machine, each from one key; a slip in the table shows up as a gap or a
// character given twice.
TEST(SdlKeyMap, KanaLayoutCoversEveryHalfWidthKanaOnce) {
    // Maps each kana byte to the physical keys that give it. Being a set, it counts a key once
    // even if it gives the same byte with and without Shift.
    std::map<unsigned char, std::set<int>> keys_of;
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        // The two scancodes of the key right of ':' are one key.
        const SDL_Scancode scancode = static_cast<SDL_Scancode>(code);
        const int key = scancode == SDL_SCANCODE_NONUSHASH ? SDL_SCANCODE_BACKSLASH : code;
        for (bool shifted : {false, true}) {
            if (std::optional<Key> kana = kana_for_scancode(scancode, shifted)) {
                // Stops the test unless the Key is exactly one byte, since the next line reads
                // only the first.
                ASSERT_EQ(kana->size(), 1u) << code;
                keys_of[static_cast<unsigned char>((*kana)[0])].insert(key);
            }
        }
    }
    // The range runs from 161 to 223, which makes 63 characters.
    for (int byte = 0xA1; byte <= 0xDF; ++byte) {
        // Has to come before the lookup below: operator[] would add an empty set for a missing
        // byte and so distort the final count.
        ASSERT_TRUE(keys_of.count(static_cast<unsigned char>(byte))) << std::hex << byte;
        EXPECT_EQ(keys_of[static_cast<unsigned char>(byte)].size(), 1u) << std::hex << byte;
    }
    // With all 63 bytes of the range found above, an equal total proves that no key gives a byte
    // outside it.
    EXPECT_EQ(keys_of.size(), 63u);
}

TEST(SdlKeyMap, KanaLockToggleAndLayoutDetection) {
    // Scroll Lock is built from its key code, while the next two presses have an unknown key code
    // and can be recognised only by their scancode.
    EXPECT_TRUE(is_kana_lock_toggle(press(SDLK_SCROLLLOCK)));
    EXPECT_TRUE(is_kana_lock_toggle(press(SDLK_UNKNOWN, KMOD_NONE, SDL_SCANCODE_INTERNATIONAL2)));
    EXPECT_TRUE(is_kana_lock_toggle(press(SDLK_UNKNOWN, KMOD_NONE, SDL_SCANCODE_LANG3)));
    EXPECT_FALSE(is_kana_lock_toggle(press(SDLK_k)));
    EXPECT_FALSE(is_kana_lock_toggle(press(SDLK_CAPSLOCK)));
    // The key right of P carries '@' on a JIS keyboard and '[' on a US one, so its key code alone
    // decides the layout.
    EXPECT_EQ(host_layout_from_key_right_of_p(SDLK_AT), HostLayout::Jis);
    EXPECT_EQ(host_layout_from_key_right_of_p(SDLK_LEFTBRACKET), HostLayout::Us);
}
