#include "platform/machine.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    return platform_main(argc, argv, &ProgramMain);
}
