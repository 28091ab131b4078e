#pragma once
// The title screen's logo as constant figure data: two groups of circle arcs,
// then two groups of straight segments, each group preceded by its count and
// its colour. Coordinates are those of the logo's world window.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct LogoArc {
    int cx = 0, cy = 0, radius = 0;
    int start_deg = 0, end_deg = 0;  // counter-clockwise from start to end
};

struct LogoSegment {
    int x = 0, y = 0;    // start point
    int dx = 0, dy = 0;  // offset of the end point
};

struct LogoArcGroup {
    int colour = 0;
    std::vector<LogoArc> arcs;
};

struct LogoSegmentGroup {
    int colour = 0;
    std::vector<LogoSegment> segments;
};

struct LogoFigure {
    std::array<LogoArcGroup, 2> arcGroups;
    std::array<LogoSegmentGroup, 2> segmentGroups;
};

// The logo's viewport on the graphics plane and the world window mapped onto it.
constexpr int LOGO_VIEW_X1 = 200, LOGO_VIEW_Y1 = 70, LOGO_VIEW_X2 = 450, LOGO_VIEW_Y2 = 145;
constexpr int LOGO_WORLD_WIDTH = 250, LOGO_WORLD_HEIGHT = 75;
// A world point inside the ring's hole, which the panel's paint cannot reach.
constexpr int LOGO_HOLE_X = 232, LOGO_HOLE_Y = 32;

constexpr size_t LOGO_FIGURE_DATA_SIZE = 228;
extern const std::array<int16_t, LOGO_FIGURE_DATA_SIZE> LOGO_FIGURE_DATA;

// Reads figure data in the stored form; data that ends early gives the groups
// read so far and empty groups after them.
LogoFigure readLogoFigure(std::span<const int16_t> data);
