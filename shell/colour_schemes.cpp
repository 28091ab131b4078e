#include "shell/colour_schemes.h"

#include "document/model/app_state.h"
#include "platform/graphics.h"

const std::array<ColourSchemeRow, 6> COLOUR_SCHEMES = {{
    {0,
     {7, 7, 6, 6, 3, 6, 3, 6, 3, 6, 2, 3, 1, 7, 6, 3},
     {0x000, 0x00F, 0xFF0, 0xFFF, 0xFF0, 0x0FF, 0xFFF, 0xFFF}},
    {1,
     {7, 7, 3, 3, 2, 6, 2, 6, 3, 6, 2, 3, 1, 7, 6, 5},
     {0x008, 0x008, 0x00F, 0x0FF, 0xFF0, 0x0F0, 0xFFF, 0xFFF}},
    {2,
     {7, 7, 2, 2, 3, 6, 3, 7, 2, 6, 2, 3, 1, 7, 2, 5},
     {0x050, 0x080, 0x096, 0x4E6, 0xFF0, 0xE4A, 0xFFF, 0xFFF}},
    {3,
     {7, 7, 6, 6, 2, 5, 2, 6, 6, 3, 1, 6, 2, 7, 6, 5},
     {0x440, 0x660, 0x390, 0xDD4, 0x0FF, 0xF0F, 0xFFF, 0xFFF}},
    {4,
     {7, 7, 6, 6, 5, 3, 6, 7, 5, 7, 5, 5, 4, 7, 6, 5},
     {0x800, 0x800, 0xD00, 0xF6F, 0x0DD, 0xAAA, 0xFFF, 0xFFF}},
    {5,
     {3, 3, 7, 7, 3, 6, 3, 7, 7, 3, 1, 7, 1, 3, 7, 5},
     {0x333, 0x555, 0x888, 0xAAC, 0xFF0, 0xF0F, 0xFFF, 0xFFF}},
}};

const std::array<TitlePaletteRow, 7> TITLE_PALETTES = {{
    {0, {0x000, 0x000, 0x000, 0x000, 0x000, 0x000, 0xF00, 0xFFF, 0x0F0, 0x000, 0x000, 0x000}},
    {1, {0xAAE, 0x336, 0x77D, 0xAAE, 0x336, 0x77D, 0xFFF, 0x000, 0xDBB, 0xEEF, 0x114, 0x88F}},
    {2, {0x0DA, 0x043, 0x0A7, 0x0DA, 0x043, 0x0A7, 0xFFF, 0x000, 0xFC6, 0x0FD, 0x011, 0x0C9}},
    {3, {0xDA0, 0x430, 0xA70, 0xDA0, 0x430, 0xA70, 0xFFF, 0x000, 0xACE, 0xDA0, 0x110, 0xC90}},
    {4, {0xD06, 0x502, 0x904, 0xD06, 0x502, 0x904, 0xFFF, 0x000, 0xF5B, 0xE07, 0x401, 0xA05}},
    {5, {0xDDD, 0x555, 0x999, 0xDDD, 0x555, 0x999, 0xFFF, 0x000, 0xBDF, 0xFFF, 0x222, 0xAAA}},
    {SCHEME_END_MARKER, {}},
}};

namespace {
// Index of a scheme's row; the default scheme stands in for a number that no
// row carries, so a bad value can never leave the colours undefined.
template <typename Rows>
size_t rowIndex(const Rows& rows, int scheme) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].scheme == scheme && scheme != SCHEME_END_MARKER) return i;
    }
    return 1;
}
}  // namespace

const ColourSchemeRow& colourSchemeRow(int scheme) {
    return COLOUR_SCHEMES[rowIndex(COLOUR_SCHEMES, scheme)];
}

const TitlePaletteRow& titlePaletteRow(int scheme) {
    return TITLE_PALETTES[rowIndex(TITLE_PALETTES, scheme)];
}

int16_t nextTitleScheme(int scheme) {
    const TitlePaletteRow& next = TITLE_PALETTES[rowIndex(TITLE_PALETTES, scheme) + 1];
    return next.scheme == SCHEME_END_MARKER ? TITLE_PALETTES[1].scheme : next.scheme;
}

namespace {
// Trial curves on the graph are always drawn in pure red.
constexpr int TRIAL_CURVE_ENTRY = 4;
constexpr int TRIAL_CURVE_GRB = 0xF00;

void takeRow(const ColourSchemeRow& row) {
    app.colourAttr = row.attrs;
    app.paletteValues = row.palette;
}
}  // namespace

void InstallScheme(int16_t colourScheme) {
    takeRow(colourSchemeRow(colourScheme));
    // Entries 0 to 6 get the values 0 to 6: black and barely lit blues, which
    // the screens never show as colours of their own.
    for (int i = SCHEME_PALETTE_COUNT - 1; i >= 0; --i) {
        gfx_palette(i, i);
        gfx_palette(i + 7, app.paletteValues[i]);
    }
    gfx_palette(TRIAL_CURVE_ENTRY, TRIAL_CURVE_GRB);
}

void installStartScheme() {
    takeRow(COLOUR_SCHEMES[0]);
    for (int i = 0; i < SCHEME_PALETTE_COUNT; ++i) gfx_palette(i + 7, app.paletteValues[i]);
}
