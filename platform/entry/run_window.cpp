#include "platform/entry/run_window.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

// VELNA_WINDOW_MODULE_FROM_BINARY comes from the build's install folders,
// so that the installed program finds its module wherever the tree went.

namespace {
int refuse(const std::string& reason) {
    std::fprintf(stderr, "velna: cannot open the window: %s; headless runs need no window\n", reason.c_str());
    return 2;
}

std::string joined(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) text += (text.empty() ? "" : ", ") + path;
    return text;
}
}  // namespace

std::vector<std::string> window_module_paths(std::string_view program_path, std::string_view from_binary) {
    const std::filesystem::path folder = std::filesystem::path(program_path).parent_path();
    const std::filesystem::path installed = (folder / from_binary / WINDOW_MODULE_FILE).lexically_normal();
    return {(folder / WINDOW_MODULE_FILE).string(), installed.string()};
}

int run_window(ProgramEntry program, const WindowOptions& options) {
    // The kernel's own name of the running file: neither the command line
    // nor the current directory can make it name another.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return refuse("the program cannot tell where it is (/proc/self/exe: " + error.message() + ")");
    }
    const std::vector<std::string> paths =
        window_module_paths(self.string(), VELNA_WINDOW_MODULE_FROM_BINARY);
    for (const std::string& path : paths) {
        if (access(path.c_str(), F_OK) != 0) continue;
        // Everything the module needs is bound now, so a module that does not
        // fit fails here, not halfway through the run; what it brings stays
        // its own.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* reason = dlerror();
            return refuse(std::string(WINDOW_MODULE_FILE) + " does not load (" +
                          (reason != nullptr ? std::string(reason) : path) + ")");
        }
        void* entry = dlsym(module, WINDOW_MODULE_ENTRY);
        if (entry == nullptr) {
            return refuse(path + " is no window module (it has no " + WINDOW_MODULE_ENTRY + ")");
        }
        const VelnaWindowCall call{WINDOW_MODULE_INTERFACE, program, options.scale,
                                   options.trace_path.c_str()};
        // The module stays loaded until the process ends: the desktop's
        // libraries it brought keep handlers and threads of their own.
        return reinterpret_cast<VelnaWindowRun>(entry)(&call);
    }
    return refuse(std::string(WINDOW_MODULE_FILE) + " is missing (" + joined(paths) + ")");
}
