#include "platform/sdl/sdl_layout.h"

#include <algorithm>

#include "platform/graphics.h"

WindowRect fit_picture(int output_w, int output_h) {
    WindowRect rect;
    const int whole = std::min(output_w / GFX_WIDTH_DOTS, output_h / GFX_HEIGHT_DOTS);
    if (whole >= 1) {
        rect.w = GFX_WIDTH_DOTS * whole;
        rect.h = GFX_HEIGHT_DOTS * whole;
    } else if (static_cast<long>(output_w) * GFX_HEIGHT_DOTS <=
               static_cast<long>(output_h) * GFX_WIDTH_DOTS) {
        rect.w = std::max(output_w, 0);
        rect.h = rect.w * GFX_HEIGHT_DOTS / GFX_WIDTH_DOTS;
    } else {
        rect.h = std::max(output_h, 0);
        rect.w = rect.h * GFX_WIDTH_DOTS / GFX_HEIGHT_DOTS;
    }
    rect.x = (output_w - rect.w) / 2;
    rect.y = (output_h - rect.h) / 2;
    return rect;
}

WindowRect picture_to_window(const WindowRect& dots, const WindowRect& picture, int output_w, int window_w) {
    if (output_w <= 0) {
        return WindowRect{};
    }
    // Pixels of the output first, then points of the window, in 64-bit so a
    // huge window cannot overflow.
    auto to_output_x = [&](int x) {
        return picture.x + static_cast<long long>(x) * picture.w / GFX_WIDTH_DOTS;
    };
    auto to_output_y = [&](int y) {
        return picture.y + static_cast<long long>(y) * picture.h / GFX_HEIGHT_DOTS;
    };
    auto to_window = [&](long long pixels) { return static_cast<int>(pixels * window_w / output_w); };
    WindowRect rect;
    rect.x = to_window(to_output_x(dots.x));
    rect.y = to_window(to_output_y(dots.y));
    rect.w = to_window(to_output_x(dots.x + dots.w)) - rect.x;
    rect.h = to_window(to_output_y(dots.y + dots.h)) - rect.y;
    return rect;
}

int choose_window_scale(int usable_w, int usable_h, int max_scale) {
    int scale = 1;
    while (scale < max_scale && GFX_WIDTH_DOTS * (scale + 1) <= usable_w &&
           GFX_HEIGHT_DOTS * (scale + 1) <= usable_h) {
        ++scale;
    }
    return scale;
}
