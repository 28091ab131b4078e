#include "files/file_browser_keys.h"

#include <array>
#include <string_view>

#include "shell/frame/command_keys.h"

namespace {

struct KeyCommand {
    std::string_view key;  // upper-cased one-byte key, or its kana
    BrowserCommand command;
};

// The letters of the menu and the kana the same keys give in kana mode; the
// menu names only Q, Z, N, D and P by their kana as well.
constexpr std::array<KeyCommand, 16> LETTERS = {{
    {"Q", BrowserCommand::Quit},
    {"ﾀ", BrowserCommand::Quit},
    {"Z", BrowserCommand::Path},
    {"ﾂ", BrowserCommand::Path},
    {"N", BrowserCommand::Rename},
    {"ﾐ", BrowserCommand::Rename},
    {"D", BrowserCommand::Delete},
    {"ｼ", BrowserCommand::Delete},
    {"P", BrowserCommand::Print},
    {"ｾ", BrowserCommand::Print},
    {"S", BrowserCommand::Sort},
    {"F", BrowserCommand::Convert},
    {"1", BrowserCommand::OneColumn},
    {"3", BrowserCommand::ThreeColumns},
    {"5", BrowserCommand::FiveColumns},
    {"\x1b", BrowserCommand::Quit},
}};

struct SpecialCommand {
    KeyNumber number;
    BrowserCommand command;
};

constexpr std::array<SpecialCommand, 16> SPECIALS = {{
    {KeyNumber::F1, BrowserCommand::Quit},
    {KeyNumber::F2, BrowserCommand::Path},
    {KeyNumber::F3, BrowserCommand::Rename},
    {KeyNumber::F4, BrowserCommand::Delete},
    {KeyNumber::F5, BrowserCommand::Print},
    {KeyNumber::F6, BrowserCommand::Sort},
    {KeyNumber::F7, BrowserCommand::Convert},
    {KeyNumber::F8, BrowserCommand::OneColumn},
    {KeyNumber::F9, BrowserCommand::ThreeColumns},
    {KeyNumber::F10, BrowserCommand::FiveColumns},
    {KeyNumber::Up, BrowserCommand::Up},
    {KeyNumber::Down, BrowserCommand::Down},
    {KeyNumber::Left, BrowserCommand::Left},
    {KeyNumber::Right, BrowserCommand::Right},
    {KeyNumber::RollUp, BrowserCommand::RollUp},
    {KeyNumber::RollDown, BrowserCommand::RollDown},
}};

}  // namespace

BrowserCommand browserCommand(const Key& key) {
    if (key == "\r") return BrowserCommand::Select;
    for (const SpecialCommand& special : SPECIALS) {
        if (is_special_key(key, special.number)) return special.command;
    }
    const Key upper = upperKey(key);
    for (const KeyCommand& letter : LETTERS) {
        if (upper == letter.key) return letter.command;
    }
    return BrowserCommand::None;
}
