#include "analysis/estimate_screen_rules.h"

#include <array>

#include "analysis/data_sheet_rules.h"
#include "console/dialog_frame.h"
#include "document/model/cell_code.h"
#include "document/model/mode_codes.h"
#include "document/model/number_text.h"
#include "platform/text_screen.h"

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

namespace {
constexpr std::array<std::string_view, FORMULA_COUNT> FORMULA_NAMES = {"1.一次", "2.指数", "3.対数", "4.羃乗",
                                                                       "5.二次"};
constexpr std::size_t LONGEST_TEXT = 12;
}  // namespace

std::string activeSeries(const Document& d) {
    std::string digits;
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) {
        if (d.pointCount[p] > 0) digits += static_cast<char>('0' + p);
    }
    return digits;
}

int lastEstimateLine(int seriesCount) {
    return 23 - seriesCount;
}

int formulaLine(int seriesCount, int p) {
    return 23 - seriesCount + p;
}

int estimateColumn(int p) {
    return 12 * p - 3;
}

int formulaNameColumn(int p) {
    return 12 * p;
}

std::string_view formulaName(int k) {
    if (k < 1 || k > FORMULA_COUNT) return {};
    return FORMULA_NAMES[static_cast<std::size_t>(k - 1)];
}

std::string estimateText(float y, bool overflow) {
    std::string text = overflow ? " OverFlow" : numberTextWithin(y, LONGEST_TEXT);
    text.resize(ESTIMATE_TEXT_WIDTH, ' ');
    return text;
}

std::string_view estimateTextOnLine(std::string_view text, int p) {
    const int room = CONSOLE_COLUMNS - estimateColumn(p) + 1;
    if (room <= 0) return {};
    return text.substr(0, static_cast<std::size_t>(room));
}

TypedX typedX(std::string_view text) {
    TypedX typed;
    typed.empty = text.find_first_not_of(' ') == std::string_view::npos;
    const double value = textNumberValue(text);
    typed.x = static_cast<float>(value);
    // An X too large for a cell is too large here; one too small to hold
    // reads as 0, as it always has.
    typed.overflow = cellRangeOf(value) == CellRange::TooLarge;
    return typed;
}

namespace {

ChoiceStep digit(FormulaChoice& c, char typed) {
    ChoiceStep step;
    // With no series in use there is no field to type into.
    if (c.lines.empty()) {
        step.beep = true;
        return step;
    }
    step.shownDigit = typed;
    SeriesChoice& line = c.lines[static_cast<std::size_t>(c.current)];
    c.valid = line.allowed.find(typed) != std::string::npos;
    if (c.valid) {
        line.choice = static_cast<int16_t>(typed - '0');
    } else {
        step.beep = true;
    }
    return step;
}

ChoiceStep move(FormulaChoice& c, int by) {
    ChoiceStep step;
    if (!c.valid) {
        step.beep = true;
        return step;
    }
    const int last = static_cast<int>(c.lines.size()) - 1;
    const int next = c.current + by;
    if (next >= 0 && next <= last) c.current = next;
    return step;
}

}  // namespace

std::string allowedFormulas(const Document& d, int p) {
    std::string allowed = "(";
    for (int k = 1; k <= FORMULA_COUNT; ++k) {
        if (d.fitStatus[k][p] == 0) allowed += static_cast<char>('0' + k);
    }
    return allowed + ")";
}

FormulaChoice formulaChoiceOf(const Document& d, std::string_view activeSeries) {
    FormulaChoice choice;
    for (const char digit : activeSeries) {
        const int p = digit - '0';
        choice.lines.push_back({p, allowedFormulas(d, p), d.bestFormula[p]});
    }
    return choice;
}

ChoiceStep stepFormulaChoice(FormulaChoice& choice, const Key& key) {
    if (is_special_key(key, KeyNumber::F1)) return {ChoiceOutcome::Accepted};
    if (key == "\x1b") return {ChoiceOutcome::Cancelled};
    if (is_special_key(key, KeyNumber::Up)) return move(choice, -1);
    if (key == "\r" || is_special_key(key, KeyNumber::Down)) return move(choice, 1);
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') return digit(choice, key[0]);
    return {ChoiceOutcome::Going, true};
}

void applyFormulaChoice(const FormulaChoice& choice, Document& d) {
    for (const SeriesChoice& line : choice.lines) d.bestFormula[line.series] = line.choice;
}

std::vector<std::string> formulaDialogBoxText(std::string_view activeSeries) {
    const std::string side(frame::VERTICAL);
    std::vector<std::string> lines;
    lines.push_back(std::string(frame::TOP_LEFT) + repeatText(frame::HORIZONTAL, 3) + " 回帰式の変更  " +
                    repeatText(frame::HORIZONTAL, 4) + std::string(frame::TOP_RIGHT));
    for (const char digit : activeSeries) {
        lines.push_back(side + "     Y" + digit + " = [ ]" + std::string(16, ' ') + side);
    }
    lines.push_back(side + "回帰式 1.一次  2.指数  3.対数" + side);
    lines.push_back(side + "       4.羃乗  5.二次        " + side);
    lines.push_back(std::string(frame::BOTTOM_LEFT) + std::string(frame::HORIZONTAL) +
                    " [f･1]実行  [ESC]ｷｬﾝｾﾙ " + repeatText(frame::HORIZONTAL, 2) +
                    std::string(frame::BOTTOM_RIGHT));
    return lines;
}
