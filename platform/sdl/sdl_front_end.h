#pragma once
// The window front end: runs the program in an SDL2 window.

#include "platform/machine.h"
#include "platform/window_module.h"

// Returns the process exit status; 2 when no window can be opened or the
// trace cannot be written.
int sdl_front_end_run(ProgramEntry program, const WindowOptions& options);

// The module's one entry point, looked up by the program that loads it.
extern "C" __attribute__((visibility("default"))) int velna_sdl_run(const VelnaWindowCall* call);
