#include "shell/frame/command_keys.h"

#include <array>
#include <utility>

#include "document/model/mode_codes.h"

namespace {

constexpr char ESC = 27;

BarKey letterCommand(char letter) {
    switch (letter) {
        case 'N':
            return {BarAction::AskBeforeNew, ModeNew, ModeSaveThenNew};
        case 'A':
            return {BarAction::Accept, ModeUpdate, 0};
        case 'R':
            return {BarAction::Accept, ModeResults, 0};
        case 'K':
            return {BarAction::Accept, ModeEstimates, 0};
        case 'G':
            return {BarAction::Accept, ModeGraphSettings, 0};
        case 'L':
            return {BarAction::Accept, ModeLoad, 0};
        case 'S':
            return {BarAction::Accept, ModeSave, 0};
        case 'P':
            return {BarAction::Accept, ModePrint, 0};
        case 'Q':
            return {BarAction::Quit, 0, 0};
        case 'E':
            return {BarAction::ExportGraph, 0, 0};
        default:
            return {};
    }
}

BarKey specialCommand(KeyNumber number) {
    switch (number) {
        case KeyNumber::F1:
            return {BarAction::AskBeforeNew, ModeNew, ModeSaveThenNew};
        case KeyNumber::ShiftF1:
            return {BarAction::AskBeforeNew, ModeNewKeep, ModeSaveThenNewKeep};
        case KeyNumber::F2:
            return {BarAction::Accept, ModeUpdate, 0};
        case KeyNumber::F3:
            return {BarAction::Accept, ModeResults, 0};
        case KeyNumber::F4:
            return {BarAction::Accept, ModeEstimates, 0};
        case KeyNumber::F5:
            return {BarAction::Accept, ModeGraphSettings, 0};
        case KeyNumber::F6:
            return {BarAction::Accept, ModeLoad, 0};
        case KeyNumber::F7:
            return {BarAction::Accept, ModeSave, 0};
        case KeyNumber::F9:
            return {BarAction::ExportGraph, 0, 0};
        case KeyNumber::F10:
            return {BarAction::Accept, ModePrint, 0};
        case KeyNumber::ShiftF5:
            return {BarAction::Accept, ModeDraw, 0};
        case KeyNumber::ShiftF6:
            return {BarAction::Accept, ModeLoadDraw, 0};
        case KeyNumber::ShiftF7:
            return {BarAction::Accept, ModeSaveQuit, 0};
        case KeyNumber::ShiftF2:
            return {BarAction::EditFileName, 0, 0};
        case KeyNumber::Home:
            return {BarAction::FullView, 0, 0};
        case KeyNumber::Copy:
            return {BarAction::Copy, 0, 0};
        default:
            return {};
    }
}

bool isSpecial(const Key& key) {
    return key.size() == 2 && key[0] == '\0';
}

KeyNumber specialNumber(const Key& key) {
    return static_cast<KeyNumber>(static_cast<unsigned char>(key[1]));
}

}  // namespace

BarKey commandBarKey(const Key& key) {
    if (isSpecial(key)) return specialCommand(specialNumber(key));
    if (key == " ") return {BarAction::PaperView, 0, 0};
    if (key == std::string(1, ESC)) return {BarAction::Quit, 0, 0};
    return letterCommand(keyLetter(key));
}

MenuKey initialMenuKey(const Key& key) {
    if (key == std::string(1, ESC)) return {MenuAction::Quit, 0};
    if (isSpecial(key)) {
        switch (specialNumber(key)) {
            case KeyNumber::F1:
                return {MenuAction::Accept, ModeNew};
            case KeyNumber::F6:
                return {MenuAction::Accept, ModeLoad};
            case KeyNumber::ShiftF6:
                return {MenuAction::Accept, ModeLoadDraw};
            default:
                return {};
        }
    }
    switch (keyLetter(key)) {
        case 'N':
            return {MenuAction::Accept, ModeNew};
        case 'L':
            return {MenuAction::Accept, ModeLoad};
        default:
            return {};
    }
}

namespace {
// The kana that the letter keys give in kana mode on the machine's keyboard.
constexpr std::array<std::pair<char, const char*>, 11> KANA_LETTERS = {{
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
    {'E', "ｲ"},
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
