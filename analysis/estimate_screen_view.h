#pragma once
// The picture of the estimate screen: headings, grid, the formula area and
// the lines of estimates.

#include <string>

#include "analysis/estimate_screen_session.h"

// Everything but the formula area and the key bar, on a cleared screen.
void drawEstimateLayout();
// Clears the estimate lines and shows the chosen formula of each series in
// use, as a name on line 4 and as a text below the estimates; input goes
// back to the first estimate line.
void drawFormulaArea(EstimateSession& session);
// Series p's estimate text on the input line.
void printEstimate(const EstimateSession& session, int p, const std::string& text);
// The typed X as it was read: a text that reads as no number shows as 0.
void printReadX(const EstimateSession& session, float x);
// The input line moves down by one; from the last line of the estimate area
// the area scrolls up instead.
void advanceInputLine(EstimateSession& session);
