#pragma once
// The title screen with its logo and the three-choice menu, on which the
// user can also try the colour schemes.

#include <cstdint>

#include "shell/logo_figure.h"

// Returns 1 (new input) or 6 (load a file); the third choice ends the program.
int16_t TitleScreen();

// The pictures of the title screen, drawn while the title palette is dark.
constexpr int TITLE_MENU_ROW = 18;
constexpr int TITLE_MENU_ITEMS = 3;

// Text column of menu item 1 to 3.
constexpr int titleMenuColumn(int item) {
    return 13 * item + 10;
}

// The logo in its viewport; a colour of -1 draws each group in its own colour.
void drawLogo(const LogoFigure& figure, int colour);
// Three nested rectangles with the face painted inside and the bottom and
// right edges shaded.
void drawBevelledPanel(int x1, int y1, int x2, int y2, int outline, int shadow, int face);
// The graphics box behind the text of menu item 1 to 3.
void drawMenuButton(int item);
