#include "analysis/estimate_screen_keys.h"

#include "document/model/mode_codes.h"

namespace {

EstimateCommand specialCommand(int number) {
    switch (static_cast<KeyNumber>(number)) {
        case KeyNumber::Down:
            return {EstimateKey::Estimate};
        case KeyNumber::F1:
            return {EstimateKey::New, ModeNew, ModeSaveThenNew};
        case KeyNumber::ShiftF1:
            return {EstimateKey::New, ModeNewKeep, ModeSaveThenNewKeep};
        case KeyNumber::ShiftF2:
            return {EstimateKey::FileName};
        case KeyNumber::F4:
            return {EstimateKey::FormulaChoice};
        case KeyNumber::F5:
            return {EstimateKey::GraphSettings};
        case KeyNumber::F10:
            return {EstimateKey::Print};
        case KeyNumber::Copy:
            return {EstimateKey::Copy};
        case KeyNumber::F2:
        case KeyNumber::F3:
        case KeyNumber::F6:
        case KeyNumber::F7:
            // f･2 data update, f･3 results, f･6 load, f･7 save.
            return {EstimateKey::LeaveFor, static_cast<int16_t>(number - 58)};
        case KeyNumber::ShiftF5:
        case KeyNumber::ShiftF6:
        case KeyNumber::ShiftF7:
            // SHIFT+f･5 draw, SHIFT+f･6 load and draw, SHIFT+f･7 save and quit.
            return {EstimateKey::LeaveFor, static_cast<int16_t>(number - 73)};
        default:
            return {};
    }
}

}  // namespace

EstimateCommand estimateCommandOf(const Key& key) {
    if (key.size() == 2 && key[0] == '\0') return specialCommand(static_cast<unsigned char>(key[1]));
    if (key == "\r") return {EstimateKey::Estimate};
    if (key == "\x1b") return {EstimateKey::Escape};
    return {};
}
