// The program itself in a window on a virtual X display: keys typed by
// xdotool must leave the same picture in the window as the same keys leave
// in the headless run, and closing the window must ask before the program
// ends.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/screen_text.h"
#include "window_test.h"
#include "x_display_support.h"

namespace {
namespace fs = std::filesystem;

// The window runs on the wall clock, the headless run on a fixed time, so
// the clock on line 25 (columns 39 to 43, with its blinking colon) is left
// out wherever a screen shows it.
constexpr xtest::DotRect CLOCK_CELLS{38 * 8, 24 * 16, 5 * 8, 16};

std::string utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// Keys that lead to a screen waiting for a key, once as a key script and
// once as xdotool key names, and the question that ESC brings up there.
struct Scene {
    std::string name;
    std::string script;
    std::string typed;
    std::string question;  // UTF-8
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

std::vector<Scene> scenes() {
    return {
        {"NewSheet", "", "", utf8(u8"終了しますか (Y/N)?  N")},
        // One series of three rows with a fraction and a negative number,
        // then the results; the typed data are not saved, so the question
        // offers to save.
        {"ResultsOfTypedData",
         "F2 \"1\" F1 \"1\" ENTER \"2.5\" ENTER \"2\" ENTER \"-4\" ENTER \"3\" ENTER \"7\" ENTER F3",
         "F2 1 F1 1 Return 2 period 5 Return 2 Return minus 4 Return 3 Return 7 Return F3",
         utf8(u8"データが保存されていません。終了しますか (Y:終了 N:中止 S:保存後終了)?  N")},
    };
}

// The runs see only the two drives of the work directory and no options
// from the environment.
std::vector<std::string> programEnvironment(const fs::path& work) {
    return {"VELNA",
            "TEMP",
            "TMP",
            "VELNA_DRIVES=A=" + (work / "a").string() + ";B=" + (work / "b").string(),
            "HOME=" + (work / "home").string(),
            "XDG_STATE_HOME=" + (work / "home" / "state").string()};
}

class SdlProgramTest : public xtest::WindowTest<::testing::TestWithParam<Scene>> {
protected:
    SdlProgramTest() : WindowTest("program", {"a", "b/DATA"}) {}

    std::vector<std::string> environment() const { return programEnvironment(work_); }

    // Runs the keys headless and keeps the picture at the key wait where
    // they run out as <name>-end.png (and its text as <name>-end.txt).
    std::optional<Picture> headless(const std::string& keys, const std::string& name) {
        const std::string prefix = (work_ / (name + "-")).string();
        const std::string log = (work_ / (name + ".log")).string();
        const pid_t pid = process::launch({{VELNA_BINARY, "--headless", "--keys=" + keys, "--snap=" + prefix,
                                            "--time=2024-01-02T09:05:30", "-X"},
                                           environment(),
                                           log,
                                           "",
                                           (work_ / "a").string()});
        const std::optional<int> status = process::waitExit(pid, 60000);
        EXPECT_EQ(status, std::optional<int>(3)) << name << ": " << xtest::read_text(log);
        if (!status) {
            process::stop(pid);
        }
        return readPng(prefix + "end.png");
    }
};
}  // namespace

TEST_P(SdlProgramTest, WindowShowsTheHeadlessScreenAndAsksBeforeClosing) {
    const Scene& scene = GetParam();
    const std::optional<Picture> waiting = headless(scene.script, "waiting");
    ASSERT_TRUE(waiting);
    const std::optional<Picture> asking = headless(scene.script + " ESC", "asking");
    ASSERT_TRUE(asking);
    const std::string question_line = lineOf(xtest::read_text((work_ / "asking-end.txt").string()), 25);
    ASSERT_NE(question_line.find(scene.question), std::string::npos) << question_line;

    const std::string log = (work_ / "window.log").string();
    const std::string window_id =
        openWindow({VELNA_BINARY, "-X"}, environment(), log, (work_ / "a").string());
    ASSERT_FALSE(window_id.empty()) << "no window appeared: " << xtest::read_text(log);
    EXPECT_EQ(x("xdotool getwindowname " + window_id), utf8(u8"ヴェルナⅡ") + "\n");

    if (!scene.typed.empty()) {
        xtest::on_display(display_.name, "xdotool key --delay 15 " + scene.typed);
    }
    const std::string dump = (work_ / "window.xwd").string();
    const xtest::Match shown =
        xtest::wait_for_picture(display_.name, window_id, dump, *waiting, 2, {CLOCK_CELLS});
    ASSERT_EQ(shown.wrong, 0) << shown.first << "; the dump is kept in " << dump;

    // Closing the window is ESC to the program: it asks first. The question
    // stops the clock and covers line 25, so this picture is compared whole.
    ASSERT_TRUE(xtest::close_window(display_.name, window_id));
    const xtest::Match asked = xtest::wait_for_picture(display_.name, window_id, dump, *asking, 2);
    EXPECT_EQ(asked.wrong, 0) << asked.first << "; the dump is kept in " << dump;
    if (const std::optional<int> ended = windowEnded(0)) {
        FAIL() << "the program ended (" << *ended << ") without asking: " << xtest::read_text(log);
    }

    xtest::on_display(display_.name, "xdotool key shift+y");
    EXPECT_EQ(windowEnded(20000), std::optional<int>(0)) << xtest::read_text(log);
}

// A second close request before the program has taken the first one's ESC
// ends it at once. The end is thrown from the window module's handling of
// the request and caught by the program's own run, through the frames of a
// module that links the shared C++ library while the program carries its
// own part of it.
class SdlForcedCloseTest : public xtest::WindowTest<> {
protected:
    SdlForcedCloseTest() : WindowTest("forced-close", {"a", "b"}) {}
};

TEST_F(SdlForcedCloseTest, TwoCloseRequestsAtOnceEndTheProgram) {
    const std::string log = (work_ / "window.log").string();
    const std::string window_id =
        openWindow({VELNA_BINARY, "-X"}, programEnvironment(work_), log, (work_ / "a").string());
    ASSERT_FALSE(window_id.empty()) << "no window appeared: " << xtest::read_text(log);
    ASSERT_TRUE(xtest::close_window(display_.name, window_id, 2));
    EXPECT_EQ(windowEnded(20000), std::optional<int>(1)) << xtest::read_text(log);
}

INSTANTIATE_TEST_SUITE_P(Screens, SdlProgramTest, ::testing::ValuesIn(scenes()),
                         [](const ::testing::TestParamInfo<Scene>& info) { return info.param.name; });
