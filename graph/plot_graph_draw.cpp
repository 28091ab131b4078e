#include "graph/plot_graph_draw.h"

#include <string>

#include "graph/graph_text.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

namespace {

constexpr int THICK_FRAME = 1;
constexpr int L_SHAPED_FRAME = 2;

void frameRectangle(const PlotLayout& layout, int out, bool lShaped) {
    const int left = layout.plotLeft - out;
    const int bottom = layout.plotBottom + out;
    const int right = layout.plotLeft + layout.plotWidth + out;
    const int top = layout.top() - out;
    gfx_line(left, bottom, right, top, FRAME_COLOUR, LineKind::Box);
    // Erasing a box from just inside the bottom-left corner to this one's
    // top-right corner takes its top and right sides away again.
    if (lShaped)
        gfx_line(layout.plotLeft + 1, layout.plotBottom - 1, right, top, GRAPH_GROUND, LineKind::Box);
}

void gridLine(const PlotLayout& layout, const AxisStep& s, bool horizontalAxis) {
    if (s.gridStyle == 0) return;
    if (horizontalAxis) {
        gfx_line(s.position_dots, layout.plotBottom, s.position_dots, layout.top(), FRAME_COLOUR,
                 LineKind::Line, s.gridStyle);
    } else {
        gfx_line(layout.plotLeft, s.position_dots, layout.plotLeft + layout.plotWidth, s.position_dots,
                 FRAME_COLOUR, LineKind::Line, s.gridStyle);
    }
}

// A tick that points nowhere would only repeat a dot of the frame line, or
// bring back a dot of a side that the L-shaped frame took away.
void ticks(const AxisMarks& marks, const AxisStep& s, bool horizontalAxis) {
    for (const TickLine& line : marks.tickLines) {
        if (line.direction == 0) continue;
        const int end = line.at_dots + line.direction * s.tickLength_dots;
        if (horizontalAxis) {
            gfx_line(s.position_dots, line.at_dots, s.position_dots, end, FRAME_COLOUR);
        } else {
            gfx_line(line.at_dots, s.position_dots, end, s.position_dots, FRAME_COLOUR);
        }
    }
}

}  // namespace

void drawFrame(const Document& d, const PlotLayout& layout) {
    const bool lShaped = codeDigit(d.tickFrameCode, 0) == L_SHAPED_FRAME;
    frameRectangle(layout, 0, lShaped);
    if (codeDigit(d.sizeCode, 0) == THICK_FRAME) frameRectangle(layout, 1, lShaped);
}

void drawAxisMarks(const PlotLayout& layout, const AxisMarks& marks, AxisIndex axis) {
    const bool horizontalAxis = axis == AxisIndex::Horizontal;
    if (!marks.factor.empty()) {
        drawGraphText(marks.factorX, marks.factorY, marks.factor, TEXT_COLOUR, GRAPH_GROUND,
                      GraphTextMode::Numbers, numberGlyphs, smallGlyphs13);
    }
    for (const AxisStep& s : marks.steps) {
        gridLine(layout, s, horizontalAxis);
        ticks(marks, s, horizontalAxis);
        if (s.labelled) {
            drawGraphText(s.labelX, s.labelY, s.label, TEXT_COLOUR, GRAPH_GROUND, GraphTextMode::Numbers,
                          numberGlyphs, smallGlyphs13);
        }
    }
}

namespace {

constexpr int STACKED_NAMES = 2;
constexpr int TITLE_UNDERLINE = 2;
constexpr int TITLE_BOX = 3;
constexpr int TITLE_SHADOW_BOX = 4;
// Below this y a text would lie under the key bar, so it is drawn in the
// colour that only the full view shows.
constexpr int KEY_BAR_TEXT_Y = 370;

// The scratch strip at the bottom of the plane where a name is written
// before it is turned.
constexpr int SCRATCH_X = 1;
constexpr int SCRATCH_Y = 380;
constexpr int SCRATCH_FIRST_Y = 378;
constexpr int SCRATCH_LAST_Y = 398;
constexpr int SCRATCH_CLEAR_TOP = 377;

const TextPos& posOf(const PlotLayout& layout, PlotText text) {
    return layout.textPos[static_cast<size_t>(text)];
}

// Drawn level in the scratch strip, the name is copied dot by dot a quarter
// turn counter-clockwise to its place, so that it reads upwards.
void drawSideways(const std::string& name, TextPos at, bool bold) {
    drawGraphText(SCRATCH_X, SCRATCH_Y, name, FULL_VIEW_COLOUR, GRAPH_GROUND, GraphTextMode::Horizontal,
                  numberGlyphs, smallGlyphs14);
    const int width = 8 * visibleLength(name);
    for (int xs = 1; xs <= width; ++xs) {
        for (int ys = SCRATCH_FIRST_Y; ys <= SCRATCH_LAST_Y; ++ys) {
            if (gfx_point(xs, ys) == GRAPH_GROUND) continue;
            gfx_pset(at.x + ys - SCRATCH_Y, at.y - xs, TEXT_COLOUR);
            if (bold) gfx_pset(at.x + ys - SCRATCH_Y, at.y - xs + 1, TEXT_COLOUR);
        }
    }
    gfx_line(0, SCRATCH_CLEAR_TOP, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1, GRAPH_GROUND,
             LineKind::FilledBox);
}

void drawTitleDecoration(int decoration, TextPos at, int length, int colour) {
    const int w = 8 * length + 2;
    const int x = at.x;
    const int y = at.y;
    if (decoration == TITLE_UNDERLINE) {
        gfx_line(x - 1, y + 18, x - 1 + w, y + 18, colour);
        return;
    }
    if (decoration != TITLE_BOX && decoration != TITLE_SHADOW_BOX) return;
    gfx_line(x - 1, y - 1, x - 1 + w, y + 17, colour, LineKind::Box);
    if (decoration != TITLE_SHADOW_BOX) return;
    gfx_line(x + 1, y + 18, x + 1 + w, y + 18, colour);
    gfx_line(x + 1, y + 19, x + 1 + w, y + 19, colour);
    gfx_line(x + w, y + 1, x + w, y + 19, colour);
    gfx_line(x + w + 1, y + 1, x + w + 1, y + 19, colour);
}

}  // namespace

void drawVerticalNames(const Document& d, const PlotLayout& layout) {
    const bool bold = isBold(d.boldMask, BoldText::AxisNames);
    // As in the layout, anything but stacking is the turned form.
    const bool sideways = d.yNameDirection != STACKED_NAMES;
    // The scratch drawing must not show while it is made.
    if (sideways) gfx_palette(FULL_VIEW_COLOUR, 0);
    for (const PlotText which : {PlotText::LeftName, PlotText::RightName}) {
        if (which == PlotText::RightName && layout.rightAxisUsed == 0) continue;
        const std::string name = d.graphTexts[static_cast<size_t>(which)].trimmed();
        if (sideways) {
            drawSideways(name, posOf(layout, which), bold);
        } else {
            const TextPos at = posOf(layout, which);
            drawGraphTextBold(at.x, at.y, name, TEXT_COLOUR, GRAPH_GROUND, GraphTextMode::Stacked,
                              numberGlyphs, smallGlyphs13, bold);
        }
    }
    if (sideways) console_clear(ClearKind::TextWindow);
}

void drawTitleAndAxisName(const Document& d, const PlotLayout& layout) {
    for (const PlotText which : {PlotText::Title, PlotText::HorizontalName}) {
        const TextPos at = posOf(layout, which);
        const bool low = at.y > KEY_BAR_TEXT_Y;
        const int colour = low ? FULL_VIEW_COLOUR : TEXT_COLOUR;
        const bool isTitle = which == PlotText::Title;
        const bool bold = isBold(d.boldMask, isTitle ? BoldText::Title : BoldText::AxisNames);
        const std::string text = d.graphTexts[static_cast<size_t>(which)].trimmed();
        drawGraphTextBold(at.x, at.y, text, colour, GRAPH_GROUND, GraphTextMode::Horizontal, numberGlyphs,
                          low ? smallGlyphs14 : smallGlyphs13, bold);
        const int length = visibleLength(text);
        if (isTitle && length > 0) drawTitleDecoration(codeDigit(d.titleCode, 0), at, length, colour);
    }
}
