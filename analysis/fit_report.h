#pragma once
// The fits and statistics of every series as text for scripts: tab-separated
// values with a heading line, or JSON. UTF-8 throughout; numbers with nine
// significant digits, a value the data cannot give (a standard error of a
// fit with no spare point, R^2 of equal Y) empty in TSV and null in JSON.
// No I/O: the caller writes the text where it belongs.

#include <string>

#include "document/model/document.h"

enum class ReportFormat { Tsv, Json };

std::string fitReport(const Document& d, ReportFormat format);
