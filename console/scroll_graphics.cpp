#include "console/scroll_graphics.h"

#include "platform/graphics.h"

void ScrollGraphics(int dx_dots, int dy_dots) {
    gfx_scroll(dx_dots, dy_dots);
}
