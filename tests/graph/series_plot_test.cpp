#include <gtest/gtest.h>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "graph/plot_graph.h"
#include "graph/plot_graph_layout.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

namespace {

// The whole graph with one series: its line, its markers and the legend
// come out where the graph's own layout puts them, and stay in the copy.
TEST(SeriesInTheGraph, LineMarkersAndLegendFollowTheLayout) {
    gfx_reset();
    text_screen_reset();
    app = AppState{};
    app.colour(ColourRole::Busy) = 6;
    app.paletteValues = {0x777, 0x444, 0x00F, 0xF00, 0xF0F, 0x0F0, 0xFFF, 0x000};
    Document d;
    d.seriesCount = 1;
    d.legendCode = 232;  // top right, names, framed
    for (Axis& axis : d.axes) axis = Axis{0.0f, 10.0f, 1.0f, 2.0f, 0, 0};
    resizeTable(3, d);
    const float xs[] = {2, 5, 8};
    const float ys[] = {2, 5, 2};
    for (int row = 1; row <= 3; ++row) {
        logicalCell(row, 0, d) = xs[row - 1];
        logicalCell(row, 1, d) = ys[row - 1];
    }
    d.pointCount[1] = 3;
    d.seriesStats[1].minX = 2;
    d.seriesStats[1].maxX = 8;
    d.seriesStyle[1] = SeriesStyle{8, 6, 1, 1, 1, 1};  // filled square, polyline
    d.itemNames[1] = "data";

    const PlotLayout layout = PlotGraph(d);
    const auto at = [&](float x, float y) {
        return std::make_pair(layout.plotLeft + toDot(x * layout.scaleX),
                              layout.plotBottom - toDot(y * layout.scaleY[1]));
    };
    const auto [x2, y2] = at(2, 2);
    const auto [x35, y35] = at(3.5f, 3.5f);
    EXPECT_EQ(gfx_point(x2 - 2, y2 - 2), 12);  // the square over the line's start
    EXPECT_EQ(gfx_point(x35, y35), 11);        // halfway up the first segment
    ASSERT_GT(layout.legendH, 0);
    EXPECT_EQ(gfx_point(layout.legendX, layout.legendY + 5), 10);
    EXPECT_EQ(gfx_point(layout.legendX + 4 + 10, layout.legendY + 3 + 8), 11);  // the sample line
    gfx_copy_page(1, 0);
    EXPECT_EQ(gfx_point(x35, y35), 11);
    gfx_reset();
}

}  // namespace
