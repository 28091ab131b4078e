#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/batch_export.h"
#include "shell/program.h"
#include "shell/report_run.h"

int main(int argc, char** argv) {
    // An export or a report runs without a window or a front end, so it is
    // told apart before the platform starts one.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const std::optional<int> status = runReportIfAsked(args)) return *status;
    if (const std::optional<ExportOptions> exportOptions = exportOptionsOf(args)) return runExport(*exportOptions);
    return platform_main(argc, argv, &ProgramMain);
}
