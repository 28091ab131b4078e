#include "analysis/data_sheet_keys.h"

#include "document/model/mode_codes.h"

namespace {

constexpr int KEY_F1 = 59;
constexpr int KEY_SHIFT_F1 = 84;

SheetCommand specialCommand(int number) {
    switch (number) {
        case KEY_F1:
            return {SheetKey::New, ModeNew, ModeSaveThenNew};
        case KEY_SHIFT_F1:
            return {SheetKey::New, ModeNewKeep, ModeSaveThenNewKeep};
        case 85:
            return {SheetKey::FileName};
        case 60:
            return {SheetKey::Items};
        case 61:
        case 62:
        case 63:
        case 64:
        case 65:
            // f･3 results, f･4 estimates, f･5 graph settings, f･6 load, f･7 save.
            return {SheetKey::LeaveFor, static_cast<int16_t>(number - 58)};
        case 88:
        case 89:
        case 90:
            // SHIFT+f･5 draw, SHIFT+f･6 load and draw, SHIFT+f･7 save and quit.
            return {SheetKey::LeaveFor, static_cast<int16_t>(number - 73)};
        case 66:
            return {SheetKey::SortByX};
        case 91:
            return {SheetKey::SortByY1};
        case 68:
            return {SheetKey::Print};
        case 75:
            return {SheetKey::Left};
        case 72:
            return {SheetKey::Up};
        case 80:
            return {SheetKey::Down};
        case 77:
            return {SheetKey::Next};
        case 73:
            return {SheetKey::RollDown};
        case 81:
            return {SheetKey::RollUp};
        case static_cast<int>(KeyNumber::Paste):
            return {SheetKey::Paste};
        case static_cast<int>(KeyNumber::Copy):
            return {SheetKey::Copy};
        default:
            return {};
    }
}

}  // namespace

SheetCommand sheetCommandOf(const Key& key) {
    if (key.size() == 2 && key[0] == '\0') return specialCommand(static_cast<unsigned char>(key[1]));
    if (key == "\r" || key == "\t") return {SheetKey::Next};
    if (key == "\x1b") return {SheetKey::Escape};
    return {};
}
