// The window on a virtual X display: keys typed by xdotool must leave the
// same picture in the window as the same keys leave in the headless snap,
// dot for dot once the window is scaled down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "x_display_support.h"

namespace {
namespace fs = std::filesystem;

// The key script and the window title are UTF-8, as the host speaks.
std::string utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// Each host key (an xdotool key name) beside the key script token that
// types the same machine key; an empty token is a key that gives no key.
const std::vector<std::pair<std::string, std::string>>& typed_keys() {
    static const std::vector<std::pair<std::string, std::string>> keys = {
        {"F1", "F1"},
        {"shift+F1", "S-F1"},
        {"F10", "F10"},
        {"shift+F10", "S-F10"},
        {"Home", "HOME"},
        {"End", "HELP"},
        {"Prior", "ROLLDOWN"},
        {"Next", "ROLLUP"},
        {"Insert", "INS"},
        {"Delete", "DEL"},
        {"Up", "UP"},
        {"Down", "DOWN"},
        {"Left", "LEFT"},
        {"Right", "RIGHT"},
        {"BackSpace", "BS"},
        {"Tab", "TAB"},
        {"Return", "ENTER"},
        {"KP_Enter", "ENTER"},
        {"a", "\"a\""},
        {"shift+a", "\"A\""},
        {"1", "\"1\""},
        {"shift+1", "\"!\""},
        {"shift+apostrophe", "\"\\\"\""},
        {"space", "SPACE"},
        {"minus", "\"-\""},
        {"ctrl+a", ""},
        {"alt+b", ""},
        {"Scroll_Lock", ""},
        {"q", utf8(u8"\"ﾀ\"")},
        {"y", utf8(u8"\"ﾝ\"")},
        {"n", utf8(u8"\"ﾐ\"")},
        {"shift+3", utf8(u8"\"ｧ\"")},
        {"comma", utf8(u8"\"ﾈ\"")},
        {"Scroll_Lock", ""},
        {"b", "\"b\""},
    };
    return keys;
}

std::string key_script() {
    std::string script;
    for (const auto& [host, token] : typed_keys()) {
        if (!token.empty()) {
            script += token + " ";
        }
    }
    return script;
}

std::string xdotool_keys() {
    std::string keys;
    for (const auto& [host, token] : typed_keys()) {
        keys += " " + host;
    }
    return keys;
}

// The desktop libraries behind SDL (D-Bus, Mesa) keep allocations until the
// process ends; the leak checker of a sanitizer build would count them as
// the program's. Our own code is leak-checked in-process on the dummy driver.
std::string desktop_sanitizer_options() {
    const char* current = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (current == nullptr ? "" : current) + ":detect_leaks=0";
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts the window's pixels that differ from the snap dot under them.
int mismatches(const xtest::Picture& window, const xtest::Picture& snap, int scale, std::string& first) {
    if (window.width != snap.width * scale || window.height != snap.height * scale) {
        first = "window " + std::to_string(window.width) + "x" + std::to_string(window.height);
        return window.width * window.height + 1;
    }
    int wrong = 0;
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            if (window.at(x, y) != snap.at(x / scale, y / scale)) {
                if (wrong++ == 0) {
                    first = "first at " + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    return wrong;
}

class SdlXvfbTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!display_.start("2048x1536x24")) {
            GTEST_SKIP() << "Xvfb could not start a virtual display; the window test needs it";
        }
        work_ = fs::temp_directory_path() /
                ("velna-xvfb-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(work_);
        fs::create_directories(work_);
        xenv_ = "DISPLAY=" + display_.name + " ";
    }
    void TearDown() override {
        xtest::stop(window_pid_);
        if (!HasFailure() && !work_.empty()) {
            fs::remove_all(work_);
        }
    }

    std::string x(const std::string& command) { return xtest::output_of(xenv_ + command + " 2>/dev/null"); }

    xtest::VirtualDisplay display_;
    fs::path work_;
    std::string xenv_;
    pid_t window_pid_ = -1;
};
}  // namespace

TEST_P(SdlXvfbTest, WindowMatchesTheHeadlessSnap) {
    const int scale = GetParam();
    const fs::path snap_prefix = work_ / "snap-";
    const pid_t headless = xtest::spawn(
        {VELNA_WINDOW_FIXTURE, "--headless", "--keys=" + key_script(), "--snap=" + snap_prefix.string()}, {},
        (work_ / "headless.log").string());
    ASSERT_EQ(xtest::wait_exit(headless, 30000), std::optional<int>(3)) << read_text(work_ / "headless.log");
    const std::optional<xtest::Picture> snap = xtest::read_png(snap_prefix.string() + "end.png");
    ASSERT_TRUE(snap);

    // Scale 2 is the default; the other scale comes through the environment.
    std::vector<std::string> env = {"DISPLAY=" + display_.name, "WAYLAND_DISPLAY",
                                    desktop_sanitizer_options()};
    if (scale != 2) {
        env.push_back("VELNA_SCALE=" + std::to_string(scale));
    }
    window_pid_ = xtest::spawn({VELNA_WINDOW_FIXTURE}, env, (work_ / "window.log").string());
    ASSERT_GT(window_pid_, 0);
    const std::string found =
        x("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(window_pid_));
    ASSERT_FALSE(found.empty()) << "no window appeared: " << read_text(work_ / "window.log");
    const std::string window_id = found.substr(0, found.find('\n'));
    EXPECT_EQ(x("xdotool getwindowname " + window_id), utf8(u8"ヴェルナⅡ") + "\n");

    x("xdotool windowfocus --sync " + window_id);
    // SDL takes the modifier state from the live keyboard when it handles
    // the focus event; a slow (sanitized, loaded) program that handles it
    // while xdotool holds Shift would read the first key as shifted.
    usleep(2000000);
    x("xdotool key --delay 15" + xdotool_keys());

    // The program takes the keys in its own time: look again until the
    // window has caught up, and tell what differs if it never does.
    const fs::path dump = work_ / "window.xwd";
    int wrong = -1;
    std::string first;
    for (int attempt = 0; attempt < 75 && wrong != 0; ++attempt) {
        usleep(200000);
        x("xwd -silent -id " + window_id + " -out " + dump.string());
        const std::optional<xtest::Picture> shown = xtest::read_xwd(dump);
        ASSERT_TRUE(shown) << "xwd gave no picture of window " << window_id;
        wrong = mismatches(*shown, *snap, scale, first);
    }
    EXPECT_EQ(wrong, 0) << first << "; the dump is kept in " << dump;

    // Closing the window (an interrupt is the same request to SDL) gives the
    // program ESC, and the program ends itself.
    kill(window_pid_, SIGINT);
    EXPECT_EQ(xtest::wait_exit(window_pid_, 10000), std::optional<int>(0)) << read_text(work_ / "window.log");
    window_pid_ = -1;
}

INSTANTIATE_TEST_SUITE_P(Scales, SdlXvfbTest, ::testing::Values(2, 1));

// Without a display the program says how to run without one, and fails.
TEST(SdlNoDisplay, RefusesWithAHintAndStatusTwo) {
    const fs::path log = fs::temp_directory_path() / ("velna-nodisplay-" + std::to_string(getpid()) + ".log");
    const std::vector<std::vector<std::string>> environments = {
        {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
        {"DISPLAY=:65000", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},  // a display that does not exist
    };
    for (std::vector<std::string> env : environments) {
        env.push_back(desktop_sanitizer_options());
        const pid_t pid = xtest::spawn({VELNA_BINARY}, env, log.string());
        ASSERT_GT(pid, 0);
        EXPECT_EQ(xtest::wait_exit(pid, 20000), std::optional<int>(2)) << env[0];
        const std::string message = read_text(log);
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
    fs::remove(log);
}
