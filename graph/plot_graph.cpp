#include "graph/plot_graph.h"

#include <string>

#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "graph/graph_text.h"
#include "graph/plot_graph_draw.h"
#include "graph/series_drawing.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

namespace {

constexpr size_t TEXT_PALETTE_ROLE = 6;  // palette value of colour 13

void startDrawing() {
    app.currentMode = ModeGraphSettings;
    console_width(CONSOLE_COLUMNS, CONSOLE_MAX_LINES);
    console_text_window(-1, -1);
    // The turned names are read back from the plane, which a clipping
    // rectangle left from an earlier drawing would hide.
    gfx_view_reset();
    console_clear(ClearKind::TextAndGraphics);
    ShowBusy("作  図  中", app.colour(ColourRole::Busy));
}

void drawAxes(const Document& d, const PlotLayout& layout) {
    for (const AxisIndex axis : {AxisIndex::Horizontal, AxisIndex::Left, AxisIndex::Right}) {
        if (axis == AxisIndex::Right && layout.rightAxisUsed == 0) continue;
        drawAxisMarks(layout, axisMarks(d, layout, axis), axis);
    }
}

}  // namespace

PlotLayout PlotGraph(const Document& d) {
    startDrawing();
    PlotLayout plotLayout = computePlotLayout(d);
    computeScales(plotLayout, d);
    buildSeriesTables();
    buildGlyphTables();
    drawVerticalNames(d, plotLayout);
    // Texts in colour 14 look like the others until the key bar hides them.
    const int textColour = app.paletteValues[TEXT_PALETTE_ROLE];
    gfx_palette(TEXT_COLOUR, textColour);
    gfx_palette(FULL_VIEW_COLOUR, textColour);
    drawTitleAndAxisName(d, plotLayout);
    drawFrame(d, plotLayout);
    drawAxes(d, plotLayout);
    drawSeries(d, plotLayout);
    drawLegend(d, plotLayout);
    // Page 1 keeps the finished graph for the screens that put it back.
    gfx_view_reset();
    gfx_copy_page(0, 1);
    return plotLayout;
}
