#pragma once
// The formula dialog of the estimate screen apart from its drawing: the
// formulas each series allows, the choices, and what one key does to them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/model/document.h"
#include "platform/keyboard.h"

struct SeriesChoice {
    int series = 0;
    std::string allowed;  // "(123)": the formulas whose fit was computed
    int16_t choice = 0;
};

struct FormulaChoice {
    std::vector<SeriesChoice> lines;  // one for each series in use, in order
    int current = 0;                  // index into lines
    // The digit last typed is one its series allows. Until it is, the
    // cursor may not move to another series.
    bool valid = true;
};

// "(" + the digits of the formulas of series p that could be computed + ")".
std::string allowedFormulas(const Document& d, int p);

FormulaChoice formulaChoiceOf(const Document& d, std::string_view activeSeries);

enum class ChoiceOutcome { Going, Accepted, Cancelled };

struct ChoiceStep {
    ChoiceOutcome outcome = ChoiceOutcome::Going;
    bool beep = false;
    char shownDigit = 0;  // a digit to print in the current field, or 0
};

// Acts on one key, letters already upper-cased. A digit the series does not
// allow is shown and beeps, and the series keeps its last allowed choice, so
// f･1 can still accept.
ChoiceStep stepFormulaChoice(FormulaChoice& choice, const Key& key);

// The accepted choices become the series' formulas.
void applyFormulaChoice(const FormulaChoice& choice, Document& d);

// The dialog's lines, frame included, 33 columns each: the title, one line
// for each series in use, the list of formula names and the keys.
std::vector<std::string> formulaDialogBoxText(std::string_view activeSeries);
