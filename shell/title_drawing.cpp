#include "shell/title_screen.h"

#include <numbers>

#include "platform/graphics.h"

namespace {
double radians(int degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Dots of one text column and one line of the 20-line layout.
constexpr int COLUMN_DOTS = 8;
constexpr int LINE_DOTS = 20;
constexpr int BUTTON_WIDTH_DOTS = 80;
constexpr int BUTTON_HEIGHT_DOTS = 20;
constexpr int BUTTON_FRAME = 10, BUTTON_SHADE = 11, BUTTON_FACE = 12;

void shadeEdges(int x1, int y1, int x2, int y2, int shadow) {
    gfx_line(x1, y2, x2, y2, shadow);
    gfx_line(x2, y1, x2, y2, shadow);
}
}  // namespace

void drawLogo(const LogoFigure& figure, int colour) {
    gfx_view(LOGO_VIEW_X1, LOGO_VIEW_Y1, LOGO_VIEW_X2, LOGO_VIEW_Y2);
    gfx_window(0, 0, LOGO_WORLD_WIDTH, LOGO_WORLD_HEIGHT);
    for (const LogoArcGroup& group : figure.arcGroups) {
        const int c = colour < 0 ? group.colour : colour;
        for (const LogoArc& a : group.arcs) {
            gfx_circle(a.cx, a.cy, a.radius, c, radians(a.start_deg), radians(a.end_deg));
        }
    }
    for (const LogoSegmentGroup& group : figure.segmentGroups) {
        const int c = colour < 0 ? group.colour : colour;
        for (const LogoSegment& s : group.segments) gfx_line(s.x, s.y, s.x + s.dx, s.y + s.dy, c);
    }
}

void drawBevelledPanel(int x1, int y1, int x2, int y2, int outline, int shadow, int face) {
    for (int inset = 0; inset < 3; ++inset) {
        const int left = x1 + inset, top = y1 + inset, right = x2 - inset, bottom = y2 - inset;
        gfx_line(left, top, right, bottom, outline, LineKind::Box);
        // The face is painted inside the outermost outline, before any shaded
        // edge could open a gap in the boundary.
        if (inset == 0) gfx_paint(left + 1, top + 1, face, outline);
        shadeEdges(left, top, right, bottom, shadow);
    }
}

void drawMenuButton(int item) {
    const int x = COLUMN_DOTS * titleMenuColumn(item) - 9;
    const int y = LINE_DOTS * TITLE_MENU_ROW - 20;
    gfx_line(x, y, x + BUTTON_WIDTH_DOTS, y + BUTTON_HEIGHT_DOTS, BUTTON_FRAME, LineKind::Box);
    gfx_paint(x + 1, y + 1, BUTTON_FACE, BUTTON_FRAME);
    shadeEdges(x, y, x + BUTTON_WIDTH_DOTS, y + BUTTON_HEIGHT_DOTS, BUTTON_SHADE);
}
