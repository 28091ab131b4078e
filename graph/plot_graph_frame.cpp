#include "graph/graph_text.h"
#include "graph/plot_graph_draw.h"
#include "platform/graphics.h"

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
