#include "shell/colour_schemes.h"

#include "shell_fixture.h"

namespace {

using InstallSchemeTest = ShellTest;

TEST_F(InstallSchemeTest, EverySchemeSetsItsColoursAndPalette) {
    for (int16_t scheme = 0; scheme <= 5; ++scheme) {
        InstallScheme(scheme);
        const ColourSchemeRow& row = COLOUR_SCHEMES[scheme];
        EXPECT_EQ(app.colourAttr, row.attrs) << scheme;
        EXPECT_EQ(app.paletteValues, row.palette) << scheme;
        const std::array<int, 16> palette = currentPalette();
        for (int i = 0; i <= 6; ++i) EXPECT_EQ(palette[i], i == 4 ? 0xF00 : i) << scheme << " entry " << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(palette[i + 7], row.palette[i]) << scheme << " entry " << i + 7;
    }
}

TEST_F(InstallSchemeTest, StartSchemeIsTheMonochromeRowOnEntriesSevenToFourteen) {
    gfx_palette(4, 0x123);
    installStartScheme();
    EXPECT_EQ(app.colourAttr, COLOUR_SCHEMES[0].attrs);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(gfx_palette_value(i + 7), COLOUR_SCHEMES[0].palette[i]);
    // The lower entries wait for the full installation.
    EXPECT_EQ(gfx_palette_value(4), 0x123);
}

}  // namespace
