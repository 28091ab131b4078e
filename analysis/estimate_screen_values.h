#pragma once
// What the estimate screen computes and where it puts it, apart from the
// drawing: the series that take part, the estimate texts, the typed X and the
// lines of the estimate and formula areas.

#include <string>
#include <string_view>

#include "document/model/document.h"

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
std::string estimateTextOnLine(const std::string& text, int p);

struct TypedX {
    float x = 0.0f;
    bool empty = false;
    bool overflow = false;  // beyond the float32 range: x means nothing
};

// The typed X read as the sheet reads a cell; a text without a number is 0.
TypedX typedX(std::string_view text);
