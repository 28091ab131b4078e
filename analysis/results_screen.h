#pragma once
// The results of the calculation as one table: A, B, r (and C) of the five
// formulas and the statistics of every series in use.

// Draws the table from the document, then takes the next mode from the
// command bar.
void ResultsScreen();

// The drawing alone, without the command bar.
void drawResultsTable();
