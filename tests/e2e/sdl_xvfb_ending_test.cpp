// The window ended from outside: SIGTERM ends it at once with 143, and the
// X server going away ends it with 129 (as a hang-up); either way typed data
// that were not saved are first kept as a recovery copy.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "window_test.h"
#include "x_display_support.h"

namespace {
namespace fs = std::filesystem;

// The clock of line 25 follows the wall clock in the window only.
constexpr xtest::DotRect CLOCK_CELLS{38 * 8, 24 * 16, 5 * 8, 16};
const char* TYPED_SCRIPT = "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"2\" ENTER \"4\" ENTER";
const char* TYPED_KEYS = "F2 1 F1 1 Return 2 Return 2 Return 4 Return";

class SdlEndingTest : public xtest::WindowTest<> {
protected:
    SdlEndingTest() : WindowTest("ending", {"a", "home"}) {}

    std::vector<std::string> environment() const {
        return {"VELNA",
                "TEMP",
                "TMP",
                "XDG_*",
                "VELNA_DRIVES=A=" + (work_ / "a").string(),
                "HOME=" + (work_ / "home").string(),
                "XDG_STATE_HOME=" + (work_ / "home" / "state").string()};
    }
    fs::path recovery_dir() const { return work_ / "home" / "state" / "velna" / "recovery"; }
    std::string log() const { return xtest::read_text((work_ / "window.log").string()); }

    // Starts the window; with typed, types the rows and waits until the
    // window shows what the headless run shows for them. The window's id.
    std::string start_window(bool typed) {
        std::vector<std::string> env = environment();
        std::optional<Picture> expected;
        if (typed) {
            const std::string prefix = (work_ / "typed-").string();
            const pid_t headless =
                process::launch({{VELNA_BINARY, "--headless", std::string("--keys=") + TYPED_SCRIPT,
                                  "--snap=" + prefix, "--time=2024-01-02T09:05:30", "-X"},
                                 env,
                                 (work_ / "headless.log").string(),
                                 "",
                                 (work_ / "a").string()});
            EXPECT_EQ(process::waitExit(headless, 60000), std::optional<int>(3));
            expected = readPng(prefix + "end.png");
            EXPECT_TRUE(expected);
            fs::remove_all(work_ / "home" / "state");
        }
        const std::string window_id =
            openWindow({VELNA_BINARY, "-X"}, env, (work_ / "window.log").string(), (work_ / "a").string());
        if (window_id.empty() || !expected) return window_id;
        xtest::on_display(display_.name, std::string("xdotool key --delay 15 ") + TYPED_KEYS);
        const std::string dump = (work_ / "window.xwd").string();
        const xtest::Match shown =
            xtest::wait_for_picture(display_.name, window_id, dump, *expected, 2, {CLOCK_CELLS});
        EXPECT_EQ(shown.wrong, 0) << shown.first << "; the dump is kept in " << dump;
        return window_id;
    }
    std::optional<int> ended() { return windowEnded(20000); }
    // The one recovery copy, with the rows typed; empty when there is none.
    fs::path the_copy() const {
        std::vector<fs::path> copies;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(recovery_dir(), missing))
            copies.push_back(entry.path());
        if (copies.size() != 1) return {};
        const std::string bytes = xtest::read_text(copies.front().string());
        EXPECT_NE(bytes.find("\r\n1,2\r\n2,4\r\n"), std::string::npos) << bytes;
        return copies.front();
    }
};

TEST_F(SdlEndingTest, SigtermKeepsTheTypedRowsAndEndsAtOnce) {
    ASSERT_FALSE(start_window(true).empty()) << log();
    kill(window_pid_, SIGTERM);
    EXPECT_EQ(ended(), std::optional<int>(143)) << log();
    const fs::path copy = the_copy();
    ASSERT_FALSE(copy.empty()) << log();
    EXPECT_NE(log().find("velna: ended by SIGTERM; the unsaved document is kept in " + copy.string() + "\n"),
              std::string::npos)
        << log();
}

TEST_F(SdlEndingTest, SigtermWithNothingUnsavedEndsQuietly) {
    ASSERT_FALSE(start_window(false).empty()) << log();
    kill(window_pid_, SIGTERM);
    EXPECT_EQ(ended(), std::optional<int>(143)) << log();
    EXPECT_FALSE(fs::exists(recovery_dir()));
    EXPECT_EQ(log().find("velna:"), std::string::npos) << log();
}

TEST_F(SdlEndingTest, TheDisplayGoingAwayKeepsTheTypedRows) {
    ASSERT_FALSE(start_window(true).empty()) << log();
    // The X server ends as it does when a session closes: it is asked to,
    // and it takes its socket and lock file with it.
    kill(display_.pid, SIGTERM);
    // Once collected, its number may soon be another process's.
    if (!process::waitExit(display_.pid, 10000)) process::stop(display_.pid);
    display_.pid = -1;
    EXPECT_EQ(ended(), std::optional<int>(129)) << log();
    const fs::path copy = the_copy();
    ASSERT_FALSE(copy.empty()) << log();
    EXPECT_NE(log().find("velna: the display went away; the unsaved document is kept in " + copy.string()),
              std::string::npos)
        << log();
}

}  // namespace
