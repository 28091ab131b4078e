#pragma once

// Moves the whole graphics plane by dx_dots to the right and dy_dots down
// (negative values move it left and up); the part uncovered is cleared.
void ScrollGraphics(int dx_dots, int dy_dots);
