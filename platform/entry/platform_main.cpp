#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/entry/platform_options.h"
#include "platform/entry/run_headless.h"
#include "platform/environment.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_front_end.h"

namespace {
int usage_error(const std::string& message) {
    std::fprintf(stderr, "velna: %s\n", message.c_str());
    return 2;
}

int run_window(ProgramEntry program, const PlatformOptions& options) {
    WindowOptions window;
    if (options.scale) {
        window.scale = *options.scale;
    } else if (const char* scale = std::getenv("VELNA_SCALE"); scale != nullptr && *scale != '\0') {
        const std::optional<int> parsed = parse_scale(scale);
        if (!parsed) {
            return usage_error("bad VELNA_SCALE (1 to 8): " + std::string(scale));
        }
        window.scale = *parsed;
    }
    return sdl_front_end_run(program, window);
}
}  // namespace

int platform_main(int argc, char** argv, ProgramEntry program) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const PlatformOptions options = parse_platform_options(args);
    if (!options.error.empty()) {
        return usage_error(options.error);
    }
    // What is left after the platform's options is the program's command line.
    std::vector<std::string> host_named;
    const std::string line = command_line_from_args(options.program_args, &host_named);
    command_line_set(line, std::move(host_named));
    if (options.headless) {
        return run_headless(program, options);
    }
    return run_window(program, options);
}
