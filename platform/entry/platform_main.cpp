#include "platform/machine.h"

int platform_main(int, char**, ProgramEntry program) {
    program();
    return 0;
}
