#pragma once
// A fitted formula written out as one line of text, for the estimate screen
// and the printouts: "y1 = 2.5x +1.234    <r = 0.9877>".

#include <cstdint>
#include <string>

#include "document/model/app_state.h"
#include "document/model/document.h"

// The text of formula k of series p, its coefficients and r rounded to four
// significant digits, with Log and 10^ or Ln and e^ as naturalLog says.
// withMarks non-zero closes every exponent with the superscript mark "^" of
// the graph texts, so that a printed graph shows the exponents raised. An
// unknown formula or series gives an empty text.
std::string FormulaText(int16_t withMarks, int p, int k, const Document& d = doc,
                        const AppState& state = app);
