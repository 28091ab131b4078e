#pragma once
// The rules of the estimate screen apart from its drawing, so that a table
// test reaches them: what the keys that end the edit of the typed X ask for,
// the series that take part, the estimate texts, the typed X, the lines of
// the estimate and formula areas, and the formula dialog's choices and what
// one key does to them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/model/document.h"
#include "platform/keyboard.h"

enum class EstimateKey {
    Other,     // the X is edited again
    Estimate,  // Enter and down
    New,       // f･1 and SHIFT+f･1, mode 1 or 11
    FileName,
    FormulaChoice,
    GraphSettings,
    Print,
    LeaveFor,  // f･2, f･3, f･6, f･7 and SHIFT+f･5 to SHIFT+f･7, to mode
    Escape,
    Copy,  // the formulas and the estimates of the visit onto the clipboard
};

struct EstimateCommand {
    EstimateKey key = EstimateKey::Other;
    int16_t mode = 0;      // the mode it leaves for
    int16_t saveMode = 0;  // New: the mode that saves first
};

EstimateCommand estimateCommandOf(const Key& key);

inline constexpr int ESTIMATE_FIRST_LINE = 5;
inline constexpr int ESTIMATE_X_WIDTH = 8;
inline constexpr int ESTIMATE_TEXT_WIDTH = 13;

// The digits of the series that have points to fit, in ascending order
// ("1235"): the only ones with estimates and formulas.
std::string activeSeries(const Document& d);

// The last line of the estimate area; the formula of each series in use has
// a line below it.
int lastEstimateLine(int seriesCount);
int formulaLine(int seriesCount, int p);
// The column of series p's estimate, heading and formula name.
int estimateColumn(int p);
int formulaNameColumn(int p);

// "1.一次" to "5.二次"; empty for an unknown formula.
std::string_view formulaName(int k);

// An estimate as its column shows it, 13 characters: the number text, or
// " OverFlow" when the formula has no value there. A text longer than 12
// keeps its first 8 and last 4 characters, so the exponent stays visible.
std::string estimateText(float y, bool overflow);

// Of the 13 characters of series p's estimate, those that still fall on the
// line: the last padding blank of series 6 would run past column 80 and wrap
// onto the next line.
std::string_view estimateTextOnLine(std::string_view text, int p);

struct TypedX {
    float x = 0.0f;
    bool empty = false;
    bool overflow = false;  // beyond the float32 range: x means nothing
};

// The typed X read as the sheet reads a cell; a text without a number is 0.
TypedX typedX(std::string_view text);

// The formula dialog: one line for each series in use.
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
