// The window while the program waits for a printer command that never ends:
// it keeps handling its events, so ESC typed into it gives the wait up.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "window_test.h"
#include "x_display_support.h"

namespace {
namespace fs = std::filesystem;

class SdlPrintWait : public xtest::WindowTest<> {
protected:
    SdlPrintWait() : WindowTest("print", {"a", "b"}) {}
    void TearDown() override {
        if (const pid_t command = commandPid(); command > 0 && process::running(command))
            kill(command, SIGKILL);
        WindowTest::TearDown();
    }

    pid_t commandPid() const {
        return static_cast<pid_t>(std::atoi(xtest::read_text((work_ / "pid").string()).c_str()));
    }
};

TEST_F(SdlPrintWait, EscTypedIntoTheWindowEndsTheWait) {
    const std::vector<std::string> env = {
        "VELNA",
        "TEMP",
        "TMP",
        "HOME=" + work_.string(),
        "VELNA_DRIVES=A=" + (work_ / "a").string() + ";B=" + (work_ / "b").string(),
        "VELNA_PRINTER=|echo $$ > '" + (work_ / "pid").string() + "'; exec sleep 100"};
    const std::string log = (work_ / "window.log").string();
    const std::string window_id = openWindow({VELNA_BINARY, "-X"}, env, log, (work_ / "a").string());
    ASSERT_FALSE(window_id.empty()) << "no window appeared: " << xtest::read_text(log);
    // One row on the sheet, then f･10 prints it.
    xtest::on_display(display_.name, "xdotool key --delay 15 F2 1 F1 1 Return 2 Return F10");
    for (int waited_ms = 0; commandPid() == 0 && waited_ms < 20000; waited_ms += 20) usleep(20000);
    const pid_t command = commandPid();
    ASSERT_GT(command, 0) << "the printer command did not start: " << xtest::read_text(log);
    // Long past the listing, into the wait for the command.
    usleep(1500000);
    ASSERT_TRUE(process::running(command));

    xtest::on_display(display_.name, "xdotool key Escape");
    for (int waited_ms = 0; process::running(command) && waited_ms < 20000; waited_ms += 20) usleep(20000);
    EXPECT_FALSE(process::running(command)) << "the window took no keys while it waited";
    EXPECT_FALSE(process::waitExit(window_pid_, 0)) << "the program is still there after the wait";
    EXPECT_EQ(xtest::on_display(display_.name, "xdotool getwindowname " + window_id).empty(), false);
}

}  // namespace
