#pragma once
// The command bar on line 25.

// Draws the bar in the current colours, hides the cursor, draws the clock and
// enables the minute event (which must already be armed with ShowClock).
void drawCommandBar();
