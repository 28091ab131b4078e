#pragma once
// The window front end: runs the program in an SDL2 window.

#include "platform/machine.h"

// The largest scale a window or a picture is made at.
inline constexpr int MAX_WINDOW_SCALE = 8;

struct WindowOptions {
    int scale = 0;  // 0: the largest that fits the desktop
};

// Returns the process exit status; 2 when no window can be opened.
int sdl_front_end_run(ProgramEntry program, const WindowOptions& options);
