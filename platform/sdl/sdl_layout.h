#pragma once
// Where the 640 x 400 picture lies in the window, and where a text cell of
// the picture lies on the screen (for the input method's candidate window).

struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const WindowRect&) const = default;
};

// The largest whole multiple of the picture that fits the output, centred
// with black bars. An output smaller than the picture itself gets the
// picture shrunk with its aspect kept, so that nothing is ever cut off.
WindowRect fit_picture(int output_w, int output_h);

// A rectangle of picture dots mapped through the fitted picture; output
// pixels are converted back to window points by window_w / output_w, which
// differs from 1 on high-density displays.
WindowRect picture_to_window(const WindowRect& dots, const WindowRect& picture, int output_w, int window_w);

// The window's scale when the user chose none: the largest whole scale (1 to
// max_scale) at which the picture fits the desktop's usable area, and 1 when
// even that does not fit.
int choose_window_scale(int usable_w, int usable_h, int max_scale);
