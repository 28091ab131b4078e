#include "shell/logo_figure.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

std::vector<LogoSegment> allSegments(const LogoFigure& figure) {
    std::vector<LogoSegment> all;
    for (const LogoSegmentGroup& group : figure.segmentGroups) {
        all.insert(all.end(), group.segments.begin(), group.segments.end());
    }
    return all;
}

TEST(LogoFigure, StoredDataReadsIntoLightAndShadowGroups) {
    const LogoFigure figure = readLogoFigure(LOGO_FIGURE_DATA);
    EXPECT_EQ(figure.arcGroups[0].colour, 7);
    EXPECT_EQ(figure.arcGroups[1].colour, 8);
    EXPECT_EQ(figure.segmentGroups[0].colour, 7);
    EXPECT_EQ(figure.segmentGroups[1].colour, 8);
    EXPECT_EQ(figure.arcGroups[0].arcs.size(), 2u);
    EXPECT_EQ(figure.segmentGroups[0].segments.size(), 23u);
    EXPECT_EQ(figure.segmentGroups[1].segments.size(), 27u);
}

// The panel's paint must stop at every letter, so each outline has to close:
// every end point is where exactly one other segment starts.
TEST(LogoFigure, EveryOutlineIsClosed) {
    std::map<std::pair<int, int>, int> starts, ends;
    for (const LogoSegment& s : allSegments(readLogoFigure(LOGO_FIGURE_DATA))) {
        ++starts[{s.x, s.y}];
        ++ends[{s.x + s.dx, s.y + s.dy}];
    }
    EXPECT_EQ(starts, ends);
    for (const auto& [point, count] : starts) EXPECT_EQ(count, 1) << point.first << "," << point.second;
}

TEST(LogoFigure, EachCircleIsDrawnAllRound) {
    std::map<std::pair<int, int>, int> degrees;  // (centre x, radius) -> degrees drawn
    for (const LogoArcGroup& group : readLogoFigure(LOGO_FIGURE_DATA).arcGroups) {
        for (const LogoArc& arc : group.arcs) {
            degrees[{arc.cx, arc.radius}] += (arc.end_deg - arc.start_deg + 360) % 360;
        }
    }
    ASSERT_FALSE(degrees.empty());
    for (const auto& [circle, total] : degrees) EXPECT_EQ(total, 360);
}

TEST(LogoFigure, FitsTheWorldWindow) {
    const LogoFigure figure = readLogoFigure(LOGO_FIGURE_DATA);
    for (const LogoSegment& s : allSegments(figure)) {
        for (const auto& [x, y] : {std::pair{s.x, s.y}, std::pair{s.x + s.dx, s.y + s.dy}}) {
            EXPECT_TRUE(x >= 0 && x <= LOGO_WORLD_WIDTH && y >= 0 && y <= LOGO_WORLD_HEIGHT) << x << "," << y;
        }
    }
    for (const LogoArcGroup& group : figure.arcGroups) {
        for (const LogoArc& a : group.arcs) {
            EXPECT_GE(a.cx - a.radius, 0);
            EXPECT_LE(a.cx + a.radius, LOGO_WORLD_WIDTH);
            EXPECT_GE(a.cy - a.radius, 0);
            EXPECT_LE(a.cy + a.radius, LOGO_WORLD_HEIGHT);
        }
    }
}

// The hole's own paint must land inside the ring's hole and outside every
// letter, or it would colour a letter like the background.
TEST(LogoFigure, HolePointLiesInTheRingAndOutsideTheLetters) {
    const LogoFigure figure = readLogoFigure(LOGO_FIGURE_DATA);
    const LogoArc& hole = figure.arcGroups[0].arcs[1];
    const int dx = LOGO_HOLE_X - hole.cx, dy = LOGO_HOLE_Y - hole.cy;
    EXPECT_LT(dx * dx + dy * dy, hole.radius * hole.radius);
    int crossings = 0;  // of a ray from the point to the right
    for (const LogoSegment& s : allSegments(figure)) {
        const int y1 = s.y, y2 = s.y + s.dy;
        if ((y1 > LOGO_HOLE_Y) == (y2 > LOGO_HOLE_Y)) continue;
        const double x = s.x + static_cast<double>(s.dx) * (LOGO_HOLE_Y - y1) / s.dy;
        if (x > LOGO_HOLE_X) ++crossings;
    }
    EXPECT_EQ(crossings % 2, 0);
}

TEST(LogoFigure, ShortDataGivesEmptyGroups) {
    const std::array<int16_t, 7> data = {1, 7, 10, 10, 5, 0, 90};
    const LogoFigure figure = readLogoFigure(data);
    ASSERT_EQ(figure.arcGroups[0].arcs.size(), 1u);
    EXPECT_EQ(figure.arcGroups[0].arcs[0].end_deg, 90);
    EXPECT_TRUE(figure.arcGroups[1].arcs.empty());
    EXPECT_TRUE(figure.segmentGroups[1].segments.empty());
}

}  // namespace
