#include "shell/colour_schemes.h"

#include <gtest/gtest.h>

TEST(ColourSchemes, TitleCyclingRunsThroughTheColourSchemes) {
    int16_t scheme = 1;
    std::vector<int16_t> seen;
    for (int i = 0; i < 5; ++i) {
        scheme = nextTitleScheme(scheme);
        seen.push_back(scheme);
    }
    EXPECT_EQ(seen, (std::vector<int16_t>{2, 3, 4, 5, 1}));
}

TEST(ColourSchemes, RowsAreFoundByTheirNumber) {
    for (int scheme = 0; scheme <= 5; ++scheme) {
        EXPECT_EQ(colourSchemeRow(scheme).scheme, scheme);
        EXPECT_EQ(titlePaletteRow(scheme).scheme, scheme);
    }
    EXPECT_EQ(colourSchemeRow(2).attrs[7], 7);
    EXPECT_EQ(colourSchemeRow(4).palette[3], 0xF6F);
    EXPECT_EQ(titlePaletteRow(3).entries[8], 0xACE);
}

TEST(ColourSchemes, UnknownNumbersFallBackToTheDefaultScheme) {
    for (int scheme : {-1, 6, 7, 99}) {
        EXPECT_EQ(colourSchemeRow(scheme).scheme, 1) << scheme;
        EXPECT_EQ(titlePaletteRow(scheme).scheme, 1) << scheme;
    }
}
