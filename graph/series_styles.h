#pragma once
// The line styles and marker bitmaps that every series and the legend draw
// with. Both are rebuilt at the start of each drawing.

#include <array>
#include <cstdint>

#include "platform/graphics.h"

inline constexpr int LINE_STYLE_COUNT = 6;  // style 6 draws nothing and is not offered
inline constexpr int STYLE_PHASES = 4;
inline constexpr int MARKER_BITMAP_COUNT = 13;
inline constexpr int NO_MARKER = 13;
inline constexpr int MARKER_SIZE_DOTS = 7;
inline constexpr int MARKER_COLOUR = 12;

// lineStyles[style][phase], style 1 to 6 (entry 0 unused). Phase k is the
// pattern rotated left by 4k bits, so that a dashed curve cut into short
// segments keeps its rhythm from one segment to the next.
using LineStyleTable = std::array<std::array<uint16_t, STYLE_PHASES>, LINE_STYLE_COUNT + 1>;
extern LineStyleTable lineStyles;

// markerBitmaps[m], m 1 to 13 (entry 0 unused), in colour 12.
extern std::array<GfxImage, MARKER_BITMAP_COUNT + 1> markerBitmaps;

void buildLineStyles();
void buildMarkerBitmaps();

// The pattern of a style at a phase; a style the table does not know is
// drawn solid rather than read from outside the table.
uint16_t lineStylePattern(int style, int phase);

// The seven rows of marker bitmap m (1 to 13), bit 7 the leftmost dot.
const std::array<uint8_t, MARKER_SIZE_DOTS>& markerRows(int m);

// A marker code of a series as the bitmap to put and whether it carries an
// error bar; codes outside 1 to 25 are no marker.
struct MarkerChoice {
    int bitmap = NO_MARKER;
    bool errorBar = false;
};
MarkerChoice markerChoice(int markerCode);
