#pragma once
// The built-in colour schemes: the text colour roles and graphics palette of
// each scheme, and the palettes the title screen shows for them.

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int SCHEME_ATTR_COUNT = 16;
constexpr int SCHEME_PALETTE_COUNT = 8;
constexpr int TITLE_PALETTE_COUNT = 12;
// The number after the last scheme; the title screen's cycling starts over at 1.
constexpr int16_t SCHEME_END_MARKER = 6;

struct ColourSchemeRow {
    int16_t scheme = 0;
    std::array<int16_t, SCHEME_ATTR_COUNT> attrs{};
    std::array<int16_t, SCHEME_PALETTE_COUNT> palette{};
};

struct TitlePaletteRow {
    int16_t scheme = 0;
    std::array<int16_t, TITLE_PALETTE_COUNT> entries{};  // graphics entries 1 to 12
};

extern const std::array<ColourSchemeRow, 6> COLOUR_SCHEMES;
// Ends with the row of SCHEME_END_MARKER.
extern const std::array<TitlePaletteRow, 7> TITLE_PALETTES;

// The row of a scheme; a number outside the table gives the default scheme 1.
const ColourSchemeRow& colourSchemeRow(int scheme);
const TitlePaletteRow& titlePaletteRow(int scheme);
// The scheme the title screen moves to from the given one (after 5 comes 1).
int16_t nextTitleScheme(int scheme);

// Puts a colour scheme into force: its text colours into colourAttr, its
// palette values into paletteValues and the graphics palette.
void InstallScheme(int16_t colourScheme);

// Before the options are read: the monochrome row into colourAttr and
// paletteValues, and palette entries 7 to 14 from it, so that anything shown
// before the chosen scheme is installed has defined colours.
void installStartScheme();
