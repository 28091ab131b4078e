#pragma once
// Puts a colour scheme into force: its text colours into colourAttr, its
// palette values into paletteValues and the graphics palette.

#include <cstdint>

void InstallScheme(int16_t colourScheme);

// Before the options are read: the monochrome row into colourAttr and
// paletteValues, and palette entries 7 to 14 from it, so that anything shown
// before the chosen scheme is installed has defined colours.
void installStartScheme();
