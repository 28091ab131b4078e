#pragma once
// What the graph settings form shows: its lines, the text of each field and
// the two help lines under the fields, laid out first and then drawn on the
// text screen.

#include <string>
#include <vector>

#include "document/model/document.h"
#include "graph/graph_settings_dialog_rules.h"

// Help texts are printed padded to this width, so a short one wipes a longer
// one it replaces.
inline constexpr int HELP_WIDTH = 71;
inline constexpr int DATA_RANGE_WIDTH = 72;
inline constexpr int HELP2_BLANK_WIDTH = 70;

// The form's 19 lines, 76 columns each, frame included; line k lies at row
// FORM_TOP + k. Only the rows of the series in use get their fields.
std::vector<std::string> graphSettingsBoxText(int seriesCount);

// The field under c as it is shown: exactly its width in bytes.
std::string fieldText(const GraphSettings& s, FormCursor c);

// The extremes of the data over all series, centred in 72 columns, for the
// user to pick axis ends from.
std::string dataRangeLine(const SeriesStats& overall);

struct HelpLines {
    std::string first;   // row 21, always HELP_WIDTH wide
    std::string second;  // row 22; empty when the field has none
};

HelpLines helpLinesFor(FormCursor c, int horizontalSize, const std::string& dataRange);

// Drawing the graph settings form's fields and help lines on the text screen.
int graphSettingsFieldColour();

void showField(const GraphSettings& s, FormCursor c);
// Every field of the series in use and of the three axes.
void showAllFields(const GraphSettings& s);
// Row 22 is left alone when the field has no second line, so only a field
// that used it wipes it (blankSecondHelp).
void showHelp(const HelpLines& help);
void blankSecondHelp();
