#pragma once
// Helpers of the window's end-to-end test: a virtual X display and reading
// a window dump (xwd).

#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/png_picture.h"
#include "support/process.h"

namespace xtest {

// Runs a shell command and returns its standard output.
inline std::string output_of(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            text.append(buffer, got);
        }
        pclose(pipe);
    }
    return text;
}

// Runs a command on the given X display; its standard output.
inline std::string on_display(const std::string& display, const std::string& command) {
    return output_of("DISPLAY=" + display + " " + command + " 2>/dev/null");
}

inline std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The desktop libraries behind SDL (D-Bus, Mesa) keep allocations until the
// process ends; the leak checker of a sanitizer build would count them as
// the program's. Our own code is leak-checked in-process on the dummy driver.
inline std::string desktop_sanitizer_options() {
    const char* current = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (current == nullptr ? "" : current) + ":detect_leaks=0";
}

// The first visible window of the process, waiting for it to appear; empty
// when none did.
inline std::string window_of(const std::string& display, pid_t pid) {
    const std::string found =
        on_display(display, "timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(pid));
    return found.substr(0, found.find('\n'));
}

// Gives the window the keyboard before keys are typed into it, and waits
// until the program's trace (--trace=trace_path) says it has the focus: SDL
// takes the modifier state from the live keyboard when it handles the focus
// event, so a key typed before that, while xdotool holds Shift, would be
// read as shifted. False when no focus came within the time.
inline bool focus(const std::string& display, const std::string& window_id, const std::string& trace_path,
                  int timeout_ms = 20000) {
    on_display(display, "xdotool windowfocus --sync " + window_id);
    for (int waited_ms = 0; waited_ms <= timeout_ms; waited_ms += 10) {
        const std::string trace = "\n" + read_text(trace_path);
        if (trace.find("\nfocus\n") != std::string::npos) {
            return true;
        }
        usleep(10000);
    }
    return false;
}

// Sends the window the close request of a window manager; false when the
// display or the window could not be reached.
bool close_window(const std::string& display, const std::string& window_id, int requests = 1);

// A virtual X server on a display number of its own choosing.
struct VirtualDisplay {
    pid_t pid = -1;
    std::string name;  // ":N"

    bool start(const std::string& screen) {
        int fds[2] = {-1, -1};
        if (pipe(fds) != 0) {
            return false;
        }
        pid = process::launch(
            {{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
             {},
             "/dev/null"});
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        while (pid > 0 && poll(&ready, 1, 10000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') {
                break;
            }
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            process::stop(pid);
            pid = -1;
            return false;
        }
        name = ":" + number;
        return true;
    }
    ~VirtualDisplay() { process::stop(pid); }
};

inline uint32_t big_endian_32(const std::string& data, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(data[at + i]);
    }
    return value;
}

inline int lowest_bit(uint32_t mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// A window dump of xwd in ZPixmap form with 32-bit true-colour pixels, as
// a 24-bit X server writes it.
inline std::optional<Picture> read_xwd(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 100) {
        return std::nullopt;
    }
    auto field = [&](int index) { return big_endian_32(data, static_cast<size_t>(index) * 4); };
    const uint32_t header_size = field(0);
    const uint32_t format = field(2);
    const uint32_t bits_per_pixel = field(11);
    const uint32_t bytes_per_line = field(12);
    const uint32_t masks[3] = {field(14), field(15), field(16)};
    const uint32_t colours = field(19);
    Picture picture;
    picture.width = static_cast<int>(field(4));
    picture.height = static_cast<int>(field(5));
    const bool lsb_first = field(7) == 0;
    const size_t start = header_size + static_cast<size_t>(colours) * 12;
    if (format != 2 || bits_per_pixel != 32 || data.size() < start + bytes_per_line * picture.height) {
        return std::nullopt;
    }
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const size_t at = start + static_cast<size_t>(y) * bytes_per_line + static_cast<size_t>(x) * 4;
            uint32_t raw = 0;
            for (size_t i = 0; i < 4; ++i) {
                const uint32_t byte = static_cast<unsigned char>(data[at + i]);
                raw |= lsb_first ? byte << (8 * i) : byte << (8 * (3 - i));
            }
            uint32_t rgb = 0;
            for (uint32_t mask : masks) {
                rgb = rgb << 8 | ((raw & mask) >> lowest_bit(mask));
            }
            picture.pixels[static_cast<size_t>(y) * picture.width + x] = rgb;
        }
    }
    return picture;
}

// Snap dots that a comparison leaves out, such as cells that follow the
// wall clock, which the headless run does not share.
struct DotRect {
    int x_dots = 0;
    int y_dots = 0;
    int width_dots = 0;
    int height_dots = 0;
    bool holds(int x, int y) const {
        return x >= x_dots && x < x_dots + width_dots && y >= y_dots && y < y_dots + height_dots;
    }
};

// Counts the window's pixels that differ from the snap dot under them.
inline int mismatches(const Picture& window, const Picture& snap, int scale, std::string& first,
                      const std::vector<DotRect>& ignored = {}) {
    if (window.width != snap.width * scale || window.height != snap.height * scale) {
        first = "window " + std::to_string(window.width) + "x" + std::to_string(window.height);
        return window.width * window.height + 1;
    }
    int wrong = 0;
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            bool left_out = false;
            for (const DotRect& rect : ignored) {
                left_out = left_out || rect.holds(x / scale, y / scale);
            }
            if (!left_out && window.at(x, y) != snap.at(x / scale, y / scale)) {
                if (wrong++ == 0) {
                    first = "first at " + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    return wrong;
}

// The last look at a window: how many pixels differed and where the first was.
struct Match {
    int wrong = -1;
    std::string first = "no look yet";
};

// The program takes keys in its own time, and blinking cells (the cursor
// among them) show the snap's visible phase only half of the time: dump the
// window again until it shows the snap, for up to timeout_ms.
inline Match wait_for_picture(const std::string& display, const std::string& window_id,
                              const std::string& dump_path, const Picture& snap, int scale,
                              const std::vector<DotRect>& ignored = {}, int timeout_ms = 20000) {
    Match match;
    for (int waited_ms = 0; waited_ms <= timeout_ms && match.wrong != 0; waited_ms += 200) {
        usleep(200000);
        on_display(display, "xwd -silent -id " + window_id + " -out " + dump_path);
        if (const std::optional<Picture> shown = read_xwd(dump_path)) {
            match.wrong = mismatches(*shown, snap, scale, match.first, ignored);
        } else {
            match.wrong = -1;
            match.first = "xwd gave no picture of window " + window_id;
        }
    }
    return match;
}

}  // namespace xtest
