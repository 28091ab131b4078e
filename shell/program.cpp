#include "shell/program.h"

// The screens arrive with their own issues; until then the program starts the
// machine and ends at once.
void ProgramMain() {}
