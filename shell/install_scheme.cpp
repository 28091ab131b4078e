#include "shell/install_scheme.h"

#include "document/model/app_state.h"
#include "platform/graphics.h"
#include "shell/colour_schemes.h"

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
