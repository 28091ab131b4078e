#include "shell/frame/key_letters.h"

#include <array>
#include <utility>

namespace {
// The kana that the letter keys give in kana mode on the machine's keyboard.
constexpr std::array<std::pair<char, const char*>, 10> KANA_LETTERS = {{
    {'N', "ﾐ"},
    {'A', "ﾁ"},
    {'R', "ｽ"},
    {'K', "ﾉ"},
    {'G', "ｷ"},
    {'L', "ﾘ"},
    {'S', "ﾄ"},
    {'P', "ｾ"},
    {'Q', "ﾀ"},
    {'Y', "ﾝ"},
}};
}  // namespace

Key upperKey(const Key& key) {
    // Only a plain one-byte key is a letter: special keys and two-byte
    // characters carry bytes that must not change.
    if (key.size() != 1) return key;
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return Key(1, static_cast<char>(c - 'a' + 'A'));
    return key;
}

char keyLetter(const Key& key) {
    const Key upper = upperKey(key);
    if (upper.size() != 1) return 0;
    for (const auto& [letter, kana] : KANA_LETTERS) {
        if (upper[0] == letter || upper == kana) return letter;
    }
    return 0;
}
