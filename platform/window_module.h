#pragma once
// What the program and its window agree on. The window is a module of its
// own, loaded only when a window is about to open, so that a run without
// one maps none of the desktop's libraries. The module is built with the
// program and takes the machine from the program that loads it: the call
// between them is plain C, and its number changes whenever either side of
// it does.

#include <cstdint>
#include <string>

#include "platform/machine.h"

// The largest scale a window or a picture is made at.
inline constexpr int MAX_WINDOW_SCALE = 8;

struct WindowOptions {
    int scale = 0;           // 0: the largest that fits the desktop
    std::string trace_path;  // empty: no trace
};

// The module's file, found next to the program in a build and in the
// program's own library folder once installed.
inline constexpr const char* WINDOW_MODULE_FILE = "libvelna-sdl.so";
inline constexpr const char* WINDOW_MODULE_ENTRY = "velna_sdl_run";
inline constexpr uint32_t WINDOW_MODULE_INTERFACE = 2;

extern "C" {
struct VelnaWindowCall {
    uint32_t interface_version;  // WINDOW_MODULE_INTERFACE of the program
    void (*program)(void);
    int32_t scale;           // 0: the largest that fits the desktop
    const char* trace_path;  // "" or nullptr: no trace
};
// Returns the process exit status; 2 when no window can be opened or the
// trace cannot be written.
typedef int (*VelnaWindowRun)(const struct VelnaWindowCall* call);
}
