#include "platform/sdl/sdl_front_end.h"

#include <cstdio>

// The window itself is still being built; until it lands, say how to run.
int sdl_front_end_run(ProgramEntry, const WindowOptions&) {
    std::fputs("velna: no window front end in this build; run with --headless\n", stderr);
    return 2;
}
