#include <array>

#include "platform/sdl/sdl_keymap.h"

namespace {
// The katakana are given as literals, which the build turns into their
// one-byte Shift-JIS codes. Keys are found by their physical place, so a US
// keyboard gives the kana of the key in the same place on a Japanese one.
struct KanaKey {
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    const char* plain = "";
    const char* shifted = "";
};

constexpr std::array<KanaKey, 49> KANA_LAYOUT = {{
    // Number row; the yen key is only on Japanese keyboards.
    {SDL_SCANCODE_1, "ﾇ", "ﾇ"},
    {SDL_SCANCODE_2, "ﾌ", "ﾌ"},
    {SDL_SCANCODE_3, "ｱ", "ｧ"},
    {SDL_SCANCODE_4, "ｳ", "ｩ"},
    {SDL_SCANCODE_5, "ｴ", "ｪ"},
    {SDL_SCANCODE_6, "ｵ", "ｫ"},
    {SDL_SCANCODE_7, "ﾔ", "ｬ"},
    {SDL_SCANCODE_8, "ﾕ", "ｭ"},
    {SDL_SCANCODE_9, "ﾖ", "ｮ"},
    {SDL_SCANCODE_0, "ﾜ", "ｦ"},
    {SDL_SCANCODE_MINUS, "ﾎ", "ﾎ"},
    {SDL_SCANCODE_EQUALS, "ﾍ", "ﾍ"},
    {SDL_SCANCODE_INTERNATIONAL3, "ｰ", "ｰ"},
    // Upper letter row.
    {SDL_SCANCODE_Q, "ﾀ", "ﾀ"},
    {SDL_SCANCODE_W, "ﾃ", "ﾃ"},
    {SDL_SCANCODE_E, "ｲ", "ｨ"},
    {SDL_SCANCODE_R, "ｽ", "ｽ"},
    {SDL_SCANCODE_T, "ｶ", "ｶ"},
    {SDL_SCANCODE_Y, "ﾝ", "ﾝ"},
    {SDL_SCANCODE_U, "ﾅ", "ﾅ"},
    {SDL_SCANCODE_I, "ﾆ", "ﾆ"},
    {SDL_SCANCODE_O, "ﾗ", "ﾗ"},
    {SDL_SCANCODE_P, "ｾ", "ｾ"},
    {SDL_SCANCODE_LEFTBRACKET, "ﾞ", "ﾞ"},
    {SDL_SCANCODE_RIGHTBRACKET, "ﾟ", "｢"},
    // Middle letter row. The key right of ':' is reported as backslash by
    // X11 and as the non-US hash key by some keyboards; both are ﾑ.
    {SDL_SCANCODE_A, "ﾁ", "ﾁ"},
    {SDL_SCANCODE_S, "ﾄ", "ﾄ"},
    {SDL_SCANCODE_D, "ｼ", "ｼ"},
    {SDL_SCANCODE_F, "ﾊ", "ﾊ"},
    {SDL_SCANCODE_G, "ｷ", "ｷ"},
    {SDL_SCANCODE_H, "ｸ", "ｸ"},
    {SDL_SCANCODE_J, "ﾏ", "ﾏ"},
    {SDL_SCANCODE_K, "ﾉ", "ﾉ"},
    {SDL_SCANCODE_L, "ﾘ", "ﾘ"},
    {SDL_SCANCODE_SEMICOLON, "ﾚ", "ﾚ"},
    {SDL_SCANCODE_APOSTROPHE, "ｹ", "ｹ"},
    {SDL_SCANCODE_BACKSLASH, "ﾑ", "｣"},
    {SDL_SCANCODE_NONUSHASH, "ﾑ", "｣"},
    // Lower letter row; ろ is only on Japanese keyboards.
    {SDL_SCANCODE_Z, "ﾂ", "ｯ"},
    {SDL_SCANCODE_X, "ｻ", "ｻ"},
    {SDL_SCANCODE_C, "ｿ", "ｿ"},
    {SDL_SCANCODE_V, "ﾋ", "ﾋ"},
    {SDL_SCANCODE_B, "ｺ", "ｺ"},
    {SDL_SCANCODE_N, "ﾐ", "ﾐ"},
    {SDL_SCANCODE_M, "ﾓ", "ﾓ"},
    {SDL_SCANCODE_COMMA, "ﾈ", "､"},
    {SDL_SCANCODE_PERIOD, "ﾙ", "｡"},
    {SDL_SCANCODE_SLASH, "ﾒ", "･"},
    {SDL_SCANCODE_INTERNATIONAL1, "ﾛ", "ﾛ"},
}};
}  // namespace

std::optional<Key> kana_for_scancode(SDL_Scancode scancode, bool shifted) {
    for (const KanaKey& key : KANA_LAYOUT) {
        if (key.scancode == scancode) {
            return Key{shifted ? key.shifted : key.plain};
        }
    }
    return std::nullopt;
}
