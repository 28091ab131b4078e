#pragma once
// The clock in the middle of line 25: hours and minutes with a blinking colon.

// The handler of the bars: it leaves the cursor on the clock and the bar's
// colour selected, so it may only run while a bar waits for a key.
void ShowClock();

// The handler of the editing screens: the cursor goes back where it was and
// the normal text colour is selected, in which the field editor redraws.
void ShowClockKeepCursor();
