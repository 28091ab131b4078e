#include "analysis/estimate_screen_formula_choice.h"

#include "console/dialog_frame.h"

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
