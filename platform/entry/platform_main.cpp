#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/entry/platform_main.h"
#include "platform/entry/platform_options.h"
#include "platform/entry/run_headless.h"
#include "platform/entry/run_window.h"
#include "platform/environment.h"
#include "platform/machine.h"

namespace {
int usage_error(const std::string& message) {
    std::fprintf(stderr, "velna: %s\n", message.c_str());
    return 2;
}

int open_window(ProgramEntry program, const PlatformOptions& options) {
    WindowOptions window;
    window.trace_path = options.trace_path;
    if (options.scale) {
        window.scale = *options.scale;
    } else if (const char* scale = std::getenv("VELNA_SCALE"); scale != nullptr && *scale != '\0') {
        const std::optional<int> parsed = parse_scale(scale);
        if (!parsed) {
            return usage_error("bad VELNA_SCALE (1 to 8): " + std::string(scale));
        }
        window.scale = *parsed;
    }
    return run_window(program, window);
}
}  // namespace

std::string platform_help_text(const ProgramDescription& program) {
    constexpr size_t OPTION_COLUMN = 30;
    auto row = [](std::string option, std::string_view meaning) {
        option = "  " + option;
        option += option.size() < OPTION_COLUMN ? std::string(OPTION_COLUMN - option.size(), ' ') : "  ";
        return option + std::string(meaning) + "\n";
    };
    std::string text =
        "Usage: velna [platform options] [program options] [file]\n"
        "Small numerical data sets: a data sheet, five regressions per series, statistics,\n"
        "estimates and publication-style graphs, in a window or without one.\n"
        "\nPlatform options:\n";
    for (const PlatformOptionRow& option_row : platform_option_rows()) {
        std::string option(option_row.name);
        if (!option_row.value.empty()) option += "=" + std::string(option_row.value);
        text += row(option, option_row.help);
    }
    if (!program.options.empty() || !program.file_help.empty()) {
        text += "\nProgram options (in any letter case; also read from VELNA, the command line wins):\n";
        for (const ProgramOptionHelp& option : program.options)
            text += row(std::string(option.option), option.meaning);
        if (!program.file_help.empty()) text += row("file", program.file_help);
    }
    text +=
        "\nDrives: VELNA_DRIVES maps drive letters to host directories (\"A=/home/u/data;B=/mnt\").\n"
        "Without it A: is the start directory and C: the home directory ($HOME); the host's\n"
        "root \"/\" is a drive only when VELNA_DRIVES maps it.\n"
        "SIGTERM, SIGHUP and SIGINT end the program at once; unsaved changes are first kept in\n"
        "$XDG_STATE_HOME/velna/recovery (default ~/.local/state/velna/recovery).\n";
    return text;
}

int platform_main(int argc, char** argv, ProgramEntry program) {
    return platform_main(argc, argv, ProgramDescription{program, "", {}, ""});
}

int platform_main(int argc, char** argv, const ProgramDescription& program) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const PlatformOptions options = parse_platform_options(args);
    if (!options.error.empty()) {
        return usage_error(options.error + " (velna --help lists the options)");
    }
    if (options.help) {
        std::fputs(platform_help_text(program).c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (options.version) {
        std::printf("velna %s\n",
                    program.version.empty() ? "(no version)" : std::string(program.version).c_str());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // What is left after the platform's options is the program's command line.
    std::vector<std::string> host_named;
    const std::string line = command_line_from_args(options.program_args, &host_named);
    command_line_set(line, std::move(host_named));
    // From here a signal ends the run the program's way, even before the
    // front end is up.
    EndingSignals signals;
    if (options.headless) {
        return run_headless(program.run, options);
    }
    return open_window(program.run, options);
}
