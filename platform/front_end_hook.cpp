#include "platform/machine.h"

namespace {
// The front end that carries out waits, beeps, the FEP switch and print jobs.
FrontEnd* g_front_end = nullptr;
}  // namespace

void machine_set_front_end(FrontEnd* front_end) {
    g_front_end = front_end;
}
FrontEnd* machine_front_end() {
    return g_front_end;
}

void program_end(int exit_status) {
    throw ProgramEnded{exit_status};
}
