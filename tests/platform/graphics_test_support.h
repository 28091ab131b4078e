#pragma once
// Helpers shared by the graphics plane tests.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/graphics.h"

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override { gfx_reset(); }
    void TearDown() override { gfx_reset(); }
};

inline int dot_at(int x, int y) {
    return gfx_pixels()[y * GFX_WIDTH_DOTS + x];
}

// Row y from x_first to x_last as '0'/'1' for unset/set dots, so patterns
// read like the style words that made them.
inline std::string row_bits(int y, int x_first, int x_last) {
    std::string bits;
    for (int x = x_first; x <= x_last; ++x) bits += dot_at(x, y) != 0 ? '1' : '0';
    return bits;
}

using DotSet = std::set<std::pair<int, int>>;

inline DotSet dots_of_colour(int colour) {
    DotSet dots;
    for (int y = 0; y < GFX_HEIGHT_DOTS; ++y) {
        for (int x = 0; x < GFX_WIDTH_DOTS; ++x) {
            if (dot_at(x, y) == colour) dots.insert({x, y});
        }
    }
    return dots;
}

inline int count_set_dots() {
    int count = 0;
    for (int i = 0; i < GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS; ++i) count += gfx_pixels()[i] != 0;
    return count;
}

inline void fill_plane(int colour) {
    gfx_line(0, 0, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1, colour, LineKind::FilledBox);
}
