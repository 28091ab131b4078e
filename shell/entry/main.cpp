#include <string>
#include <vector>

#include "platform/entry/platform_main.h"
#include "shell/batch_export.h"
#include "shell/program.h"
#include "shell/report_run.h"

namespace {
// The start-up options in English for --help, one line each, as the option
// list of the program shows them in Japanese.
// clang-format off
constexpr ProgramOptionHelp START_OPTIONS[] = {
    {"-GW[n1n2n3]", "graph frame: x-axis size, y-axis size, frame thickness (311)"},
    {"-GT[n1n2]", "graph title: position, decoration (12: below, underlined)"},
    {"-GK[n1n2]", "graph form: tick style, frame shape (31: ticks inside, closed frame)"},
    {"-GM[n1n2]", "bold graph texts, a mask 0 to 15 (0: all thin)"},
    {"-GY[n]", "direction of the Y-axis name: 1 across, 2 upright (1)"},
    {"-GH[n]", "legend frame (2: with a frame)"},
    {"-I[n]", "printer: 1 PC-PR201, 2 ESC/P, 3 LIPS (1)"},
    {"-D[d]", "drive of the data files (A)"},
    {"-P[path]", "directory of the data files (\\, the root)"},
    {"-R[n]", "columns of the file list: 1, 3 or 5 (3)"},
    {"-S", "file list newest first (by name)"},
    {"-B[n]", "-B monochrome display, -B1 to -B5 colour scheme (1)"},
    {"-L", "results in natural logarithms (common logarithms)"},
    {"-F", "no automatic switching of the input method (automatic)"},
    {"-X", "skip the title screen and open a new data sheet (title shown)"},
    {"-", "all defaults and no file; without any option the option list is shown"},
    {"--report[=tsv|json] FILE", "fits and statistics of FILE on stdout, without a window; R squared,"},
    {"", "the standard errors and the residual SD on each fit's own scale (ln y for"},
    {"", "the exponential and power fits, ln x for the logarithmic and power fits)"},
    {"--export=PATH FILE", "the graph of FILE as PATH (.png, .svg or .pdf), without a window;"},
    {"", "--scale=N enlarges a PNG (2)"},
    {"--colours=paper|screen", "colours of an export (paper)"},
};
// clang-format on
}  // namespace

int main(int argc, char** argv) {
    // An export or a report runs without a window or a front end, so it is
    // told apart before the platform starts one.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const std::optional<int> status = runReportIfAsked(args)) return *status;
    if (const std::optional<ExportOptions> exportOptions = exportOptionsOf(args))
        return runExport(*exportOptions);
    const ProgramDescription program{&ProgramMain, VELNA_VERSION, START_OPTIONS,
                                     "data file to read at start; .QD3 is added to a name without one"};
    return platform_main(argc, argv, program);
}
