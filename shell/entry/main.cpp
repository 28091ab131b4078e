#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/program.h"
#include "shell/report_run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const std::optional<int> status = runReportIfAsked(args)) return *status;
    return platform_main(argc, argv, &ProgramMain);
}
