// The window on a virtual X display: keys typed by xdotool must leave the
// same picture in the window as the same keys leave in the headless snap,
// dot for dot once the window is scaled down.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "window_test.h"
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

// The parameter of a run that sets no scale.
constexpr int AUTO_SCALE = 0;

// The display is large enough for three times the screen.
class SdlXvfbTest : public xtest::WindowTest<::testing::TestWithParam<int>> {
protected:
    SdlXvfbTest() : WindowTest("fixture", {}, "2048x1536x24") {}

    // Runs of the fixture see only the work directory as drive and home.
    std::vector<std::string> own_places() const {
        return {"VELNA*",
                "TEMP",
                "TMP",
                "XDG_*",
                "VELNA_DRIVES=A=" + work_.string(),
                "TEMP=" + work_.string(),
                "HOME=" + work_.string(),
                "XDG_STATE_HOME=" + (work_ / "state").string()};
    }
};
}  // namespace

TEST_P(SdlXvfbTest, WindowMatchesTheHeadlessSnap) {
    const int scale = GetParam();
    const fs::path snap_prefix = work_ / "snap-";
    const pid_t headless = process::launch(
        {{VELNA_WINDOW_FIXTURE, "--headless", "--keys=" + key_script(), "--snap=" + snap_prefix.string()},
         own_places(),
         (work_ / "headless.log").string()});
    ASSERT_EQ(process::waitExit(headless, 30000), std::optional<int>(3))
        << xtest::read_text(work_ / "headless.log");
    const std::optional<Picture> snap = readPng(snap_prefix.string() + "end.png");
    ASSERT_TRUE(snap);

    // Without a scale the window takes the largest that fits the display
    // (2048x1536: three times 640x400); a chosen scale comes through the
    // environment.
    std::vector<std::string> env = own_places();
    if (scale != AUTO_SCALE) {
        env.push_back("VELNA_SCALE=" + std::to_string(scale));
    }
    const std::string window_id = openWindow({VELNA_WINDOW_FIXTURE}, env, (work_ / "window.log").string());
    ASSERT_FALSE(window_id.empty()) << "no window appeared: " << xtest::read_text(work_ / "window.log");
    EXPECT_EQ(x("xdotool getwindowname " + window_id), utf8(u8"ヴェルナⅡ") + "\n");

    x("xdotool key --delay 15" + xdotool_keys());

    const fs::path dump = work_ / "window.xwd";
    const xtest::Match match =
        xtest::wait_for_picture(display_.name, window_id, dump, *snap, scale == AUTO_SCALE ? 3 : scale);
    EXPECT_EQ(match.wrong, 0) << match.first << "; the dump is kept in " << dump;

    // Closing the window gives the program ESC, and the program ends itself.
    ASSERT_TRUE(xtest::close_window(display_.name, window_id));
    EXPECT_EQ(windowEnded(10000), std::optional<int>(0)) << xtest::read_text(work_ / "window.log");
}

INSTANTIATE_TEST_SUITE_P(Scales, SdlXvfbTest, ::testing::Values(AUTO_SCALE, 1));

// Without a display the program says how to run without one, and fails.
TEST(SdlNoDisplay, RefusesWithAHintAndStatusTwo) {
    const fs::path work = fs::temp_directory_path() / ("velna-nodisplay-" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path log = work / "run.log";
    const std::vector<std::vector<std::string>> environments = {
        {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
        {"DISPLAY=:65000", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},  // a display that does not exist
    };
    for (std::vector<std::string> env : environments) {
        env.insert(env.end(), {xtest::desktop_sanitizer_options(), "VELNA*", "TEMP", "TMP", "XDG_*",
                               "VELNA_DRIVES=A=" + work.string(), "TEMP=" + work.string(),
                               "HOME=" + work.string(), "XDG_STATE_HOME=" + (work / "state").string()});
        const pid_t pid = process::launch({{VELNA_BINARY}, env, log.string()});
        ASSERT_GT(pid, 0);
        EXPECT_EQ(process::waitExit(pid, 20000), std::optional<int>(2)) << env[0];
        const std::string message = xtest::read_text(log);
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
    fs::remove_all(work);
}
