#include "shell/program.h"

#include "shell/main_loop.h"

void ProgramMain() {
    MainLoop();
}
