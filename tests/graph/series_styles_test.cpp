#include "graph/series_styles.h"

#include <gtest/gtest.h>

#include "graph/series_segments.h"

namespace {

TEST(LineStyles, EveryPhaseIsThePatternTurnedByFourBitsPerPhase) {
    buildLineStyles();
    const std::array<std::array<uint16_t, 4>, 6> expected = {{
        {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
        {0xEFEF, 0xFEFE, 0xEFEF, 0xFEFE},
        {0xF99F, 0x99FF, 0x9FF9, 0xFF99},
        {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE},
        {0xF24F, 0x24FF, 0x4FF2, 0xFF24},
        {0x0000, 0x0000, 0x0000, 0x0000},
    }};
    for (int style = 1; style <= 6; ++style) {
        for (int phase = 0; phase < 4; ++phase) {
            EXPECT_EQ(lineStylePattern(style, phase), expected[style - 1][phase]) << style << "/" << phase;
        }
    }
    // A style read from a damaged file is drawn solid, not from outside the table.
    EXPECT_EQ(lineStylePattern(0, 1), 0xFFFF);
    EXPECT_EQ(lineStylePattern(9, 2), 0xFFFF);
}

TEST(MarkerChoice, CodesAbove13CarryAnErrorBar) {
    struct Case {
        int code;
        int bitmap;
        bool bar;
    };
    const Case cases[] = {{1, 1, false},  {12, 12, false}, {13, 13, false}, {14, 1, true},
                          {25, 12, true}, {0, 13, false},  {26, 13, false}, {-3, 13, false}};
    for (const Case& c : cases) {
        const MarkerChoice choice = markerChoice(c.code);
        EXPECT_EQ(choice.bitmap, c.bitmap) << c.code;
        EXPECT_EQ(choice.errorBar, c.bar) << c.code;
    }
}

TEST(MarkerBitmaps, SetDotsAreColour12AndTheRestStaysClear) {
    buildMarkerBitmaps();
    for (int m = 1; m <= 13; ++m) {
        const GfxImage& image = markerBitmaps[m];
        ASSERT_EQ(image.width_dots, 7);
        ASSERT_EQ(image.height_dots, 7);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                const bool set = (markerRows(m)[y] & (0x80 >> x)) != 0;
                EXPECT_EQ(gfx_image_get(image, x, y), set ? 12 : 0) << m << " " << x << "," << y;
            }
        }
    }
    // A few rows as the shapes are known: the open circle, the cross and the empty marker.
    EXPECT_EQ(markerRows(1)[0], 0x38);
    EXPECT_EQ(markerRows(1)[3], 0x82);
    EXPECT_EQ(markerRows(11)[3], 0x10);
    EXPECT_EQ(markerRows(9)[1], 0xFE);
    for (uint8_t row : markerRows(13)) EXPECT_EQ(row, 0);
}

TEST(CurveStep, ASteepStepIsCutToFourDotsUpOrDown) {
    struct Case {
        DotOffset from;
        int next;
        DotOffset end;
    };
    const Case cases[] = {
        {{0, 0}, 3, {4, 3}},   {{0, 0}, 4, {4, 4}},   {{0, 0}, -4, {4, -4}},   {{10, 2}, 7, {13, 6}},
        {{0, 0}, -8, {2, -4}}, {{0, 0}, 100, {0, 4}}, {{8, 50}, 40, {10, 46}},
    };
    for (const Case& c : cases) {
        const DotOffset end = curveStepEnd(c.from, c.next);
        EXPECT_EQ(end.x, c.end.x) << c.from.x << "," << c.from.y << " -> " << c.next;
        EXPECT_EQ(end.y, c.end.y) << c.from.x << "," << c.from.y << " -> " << c.next;
    }
}

}  // namespace
