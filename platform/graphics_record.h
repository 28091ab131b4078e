#pragma once
// The graphics plane remembered as shapes: every drawing call on page 0 is
// kept, in device dots, from the moment the page was last cleared, so that a
// picture can be written as a vector file that equals the dots. The record
// follows page 0 through the page copies, so the copy of a finished graph on
// page 1 keeps its shapes too.
//
// Lines keep their 16-bit style and its phase; boxes are their four edges;
// circles and arcs are ellipses; filled boxes and clearings are fills; the
// dots of glyphs, bitmaps, single dots and paint become runs of dots, each in
// the colour the dot had once it was drawn (a glyph ORed over a line records
// the colour the OR gave).

#include <cstdint>
#include <vector>

enum class GfxShapeKind {
    Line,  // dots of a line from (x1, y1) to (x2, y2), both ends drawn
    Fill,  // the box (x1, y1)-(x2, y2), inclusive
    Arc,   // outline of an ellipse around (x1, y1) with radii rx, ry
    Dots,  // runs of dots
};

// Inclusive rectangle of device dots.
struct GfxClipRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool operator==(const GfxClipRect&) const = default;
};

struct GfxDotRun {
    int16_t y = 0;
    int16_t left = 0;
    int16_t right = 0;  // inclusive
    uint8_t colour = 0;
};

struct GfxShape {
    GfxShapeKind kind = GfxShapeKind::Dots;
    uint8_t colour = 0;
    GfxClipRect clip;  // the clipping rectangle the shape was drawn under
    // Line: the centres of its first and last dot on the ideal line (the
    // dots between lie within half a dot of it); Fill: the corners.
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    // Line: dots - 1, the steps along its longer axis, and the style, whose
    // bit 15 - (phase + i) % 16 tells whether dot i is drawn.
    int steps = 0;
    uint16_t style = 0xFFFF;
    int phase = 0;
    // Arc: the radii in dots and, unless full, the angles in radians
    // (counter-clockwise from the right, as the machine measures them).
    int rx = 0;
    int ry = 0;
    bool full = true;
    double start_rad = 0.0;
    double end_rad = 0.0;
    std::vector<GfxDotRun> runs;  // Dots
};

struct GfxRecording {
    std::vector<GfxShape> shapes;
    // False when the page holds something the shapes cannot tell (after a
    // scroll, or when a page was drawn on for so long without a clearing
    // that keeping every call would cost too much memory).
    bool complete = true;
};

// The shapes of page 0 since it was last cleared, in drawing order, on a
// ground of colour 0.
const GfxRecording& gfx_recording();

// A run that writes only raster pictures has no use for the shapes and can
// spare their cost. While they are not kept both records are incomplete, so
// a vector picture made anyway is made from the plane; keeping them again
// starts with the next clearing of page 0. A reset keeps them.
void gfx_keep_record(bool keep);
