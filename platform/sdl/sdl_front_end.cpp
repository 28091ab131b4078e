#include "platform/sdl/sdl_front_end.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/encoding.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_layout.h"
#include "platform/sdl/sdl_machine_front_end.h"
#include "platform/sdl/sdl_window.h"

namespace {
bool environment_set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// A video driver named by the user (offscreen, kmsdrm, ...) needs no
// desktop; otherwise SDL would only try the desktop ones and fail slowly.
bool display_reachable() {
    return environment_set("SDL_VIDEODRIVER") || environment_set("DISPLAY") ||
           environment_set("WAYLAND_DISPLAY");
}

// Only the desktops that announce themselves are tried: SDL would otherwise
// probe the others too, and their libraries complain on stderr.
void choose_desktop_drivers() {
    if (environment_set("SDL_VIDEODRIVER")) {
        return;
    }
    std::string drivers;
    if (environment_set("DISPLAY")) {
        drivers = "x11";
    }
    if (environment_set("WAYLAND_DISPLAY")) {
        drivers += drivers.empty() ? "wayland" : ",wayland";
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// SDL falls back to drawing into memory when no display answers; a window
// nobody can see is only wanted when asked for by name.
bool invisible_fallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver == nullptr ? "" : driver;
    return !environment_set("SDL_VIDEODRIVER") && (name == "offscreen" || name == "dummy");
}

int refuse(const std::string& reason) {
    std::fprintf(stderr, "velna: %s; run with --headless for a run without a window\n", reason.c_str());
    return 2;
}

// SDL is shut down however the program leaves, an exception included.
struct SdlSession {
    SdlSession() = default;
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// A window larger than the desktop would open with its bottom rows out of
// reach, so without a chosen scale the window takes the largest that fits.
int scale_for_desktop() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
    return choose_window_scale(usable.w, usable.h, MAX_WINDOW_SCALE);
}

// Xlib calls this when the X server has gone away, and ends the process
// when it returns; the window cannot be unwound from here, so the program's
// document is kept and the process ends itself, as for a hang-up.
extern "C" int on_display_lost(void* /*display*/) {
    _exit(machine_end_interrupted(SIGHUP, "the display went away"));
}

// A request that fails against a window the server has already let go (a
// late event while the window closes) is no reason to end the program:
// Xlib's own handler would exit with status 1 and lose the ending.
extern "C" int on_x_error(void* /*display*/, void* /*event*/) {
    return 0;
}

// SDL loads Xlib itself, so the handlers are set through the library SDL
// already holds; the program needs no X headers or library of its own.
void watch_for_display_loss() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string(driver) != "x11") return;
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    using IoErrorHandler = int (*)(void*);
    using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
    if (void* set = dlsym(xlib, "XSetIOErrorHandler")) {
        reinterpret_cast<SetIoErrorHandler>(set)(on_display_lost);
    }
    using ErrorHandler = int (*)(void*, void*);
    using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
    if (void* set = dlsym(xlib, "XSetErrorHandler")) {
        reinterpret_cast<SetErrorHandler>(set)(on_x_error);
    }
    dlclose(xlib);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TraceFile = std::unique_ptr<std::FILE, FileCloser>;

int run_in_window(ProgramEntry program, const WindowOptions& options, std::FILE* trace) {
    std::string error;
    SdlWindow window(sjis_to_utf8("ヴェルナⅡ"), options.scale > 0 ? options.scale : scale_for_desktop(),
                     error);
    if (!error.empty()) {
        return refuse("cannot open a window (" + error + ")");
    }
    SdlBeep beep;
    SdlFrontEnd front_end(window, beep, trace);
    watch_for_display_loss();
    // Shown at once, so the window is never garbage while the program works
    // before its first look at the keyboard.
    window.present(true);
    const int status = run_with_front_end(front_end, program);
    if (front_end.trace_failed()) {
        std::fprintf(stderr, "velna: cannot write the trace %s\n", options.trace_path.c_str());
        return 2;
    }
    return status;
}
}  // namespace

int sdl_front_end_run(ProgramEntry program, const WindowOptions& options) {
    TraceFile trace;
    if (!options.trace_path.empty()) {
        trace.reset(std::fopen(options.trace_path.c_str(), "w"));
        if (!trace) {
            std::fprintf(stderr, "velna: cannot write the trace %s\n", options.trace_path.c_str());
            return 2;
        }
    }
    if (!display_reachable()) {
        return refuse("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    // The input method draws the text it is composing in its own window: the
    // picture belongs to the machine and has no room for it.
    SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // SIGINT and SIGTERM end the program itself, promptly and keeping an
    // unsaved document; SDL would turn them into a close request instead.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    choose_desktop_drivers();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return refuse(std::string("cannot open a window (") + SDL_GetError() + ")");
    }
    SdlSession session;
    if (invisible_fallback()) {
        return refuse("cannot open a window (no display answers)");
    }
    return run_in_window(program, options, trace.get());
}

int velna_sdl_run(const VelnaWindowCall* call) {
    // The machine the window drives is the loading program's; a module of
    // another build would read it wrongly, so it does not try.
    if (call == nullptr || call->interface_version != WINDOW_MODULE_INTERFACE) {
        std::fprintf(stderr,
                     "velna: cannot open the window: %s belongs to another build of the program "
                     "(interface %u, the program's %u); headless runs need no window\n",
                     WINDOW_MODULE_FILE, WINDOW_MODULE_INTERFACE,
                     call == nullptr ? 0u : static_cast<unsigned>(call->interface_version));
        return 2;
    }
    WindowOptions options;
    options.scale = call->scale;
    options.trace_path = call->trace_path == nullptr ? "" : call->trace_path;
    return sdl_front_end_run(call->program, options);
}
