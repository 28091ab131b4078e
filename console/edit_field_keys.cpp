#include "console/edit_field_keys.h"

#include "console/sjis_text.h"

namespace {

constexpr char BS = 8;
constexpr char TAB = 9;
constexpr char ENTER = 13;
constexpr char ESC = 27;

FieldKey classifySpecial(unsigned char number) {
    const auto is = [number](KeyNumber k) { return number == static_cast<unsigned char>(k); };
    const auto between = [number](KeyNumber first, KeyNumber last) {
        return number >= static_cast<unsigned char>(first) && number <= static_cast<unsigned char>(last);
    };
    if (between(KeyNumber::F1, KeyNumber::F10) || between(KeyNumber::ShiftF1, KeyNumber::ShiftF10)) {
        return FieldKey::Leave;
    }
    if (is(KeyNumber::Up) || is(KeyNumber::Down) || is(KeyNumber::RollDown) || is(KeyNumber::RollUp)) {
        return FieldKey::Leave;
    }
    if (is(KeyNumber::Home)) return FieldKey::Home;
    if (is(KeyNumber::Help)) return FieldKey::End;
    if (is(KeyNumber::Left)) return FieldKey::Left;
    if (is(KeyNumber::Right)) return FieldKey::Right;
    if (is(KeyNumber::Ins)) return FieldKey::Insert;
    if (is(KeyNumber::Del)) return FieldKey::Delete;
    return FieldKey::Ignored;
}

}  // namespace

bool isClipboardKey(const Key& key) {
    return is_special_key(key, KeyNumber::Paste) || is_special_key(key, KeyNumber::Copy);
}

FieldKey classifyFieldKey(const Key& key) {
    if (key.empty()) return FieldKey::Ignored;
    if (key.size() == 2 && key[0] == '\0') return classifySpecial(static_cast<unsigned char>(key[1]));
    if (key.size() == 1 && (key[0] == ENTER || key[0] == ESC || key[0] == TAB)) return FieldKey::Leave;
    if (key.size() == 1 && key[0] == BS) return FieldKey::BackSpace;
    if (static_cast<unsigned char>(key[0]) >= ' ') return FieldKey::Character;
    return FieldKey::Ignored;
}

std::string fileNameErrorText() {
    return "ﾌｧｲﾙ名には[ " + std::string(FILE_NAME_FORBIDDEN) + "  ]は使用できません　.......";
}

bool hasForbiddenFileNameChar(std::string_view name) {
    size_t pos = 0;
    while (pos < name.size()) {
        const int bytes = sjisCharBytes(name, pos);
        if (bytes == 1 && FILE_NAME_FORBIDDEN.find(name[pos]) != std::string_view::npos) return true;
        pos += static_cast<size_t>(bytes);
    }
    return false;
}
