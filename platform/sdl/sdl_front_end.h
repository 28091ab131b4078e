#pragma once
// The window front end: runs the program in an SDL2 window.

#include "platform/machine.h"

struct WindowOptions {
    int scale = 2;
};

// Returns the process exit status; 2 when no window can be opened.
int sdl_front_end_run(ProgramEntry program, const WindowOptions& options);
