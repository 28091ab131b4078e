#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/window_module.h"

// Where the window module is looked for, in turn, for the program at
// program_path: next to it (a build tree), then in its library folder, which
// from_binary gives relative to the program's folder ("../lib/velna").
// Only places fixed by the program's own location are tried, never a search
// path that someone else's environment could point elsewhere.
std::vector<std::string> window_module_paths(std::string_view program_path, std::string_view from_binary);

// Loads the window module and runs program in a window; returns the exit
// status, 2 with a line on stderr when the module is missing or does not
// load.
int run_window(ProgramEntry program, const WindowOptions& options);
