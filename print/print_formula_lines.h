#pragma once
// The fitted formulas as printing writes them out.

#include <string>
#include <vector>

#include "document/model/document.h"

// The chosen formula of each series that has data, as plain text: the close
// of every listing.
std::vector<std::string> listingFormulaLines(const Document& d);
// The formula of each series drawn with a fitted line, with the marks that
// raise its exponents: the first lines under the graph.
std::vector<std::string> drawnFormulaLines(const Document& d);
