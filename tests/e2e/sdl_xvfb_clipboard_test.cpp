// The window's clipboard is the desktop's: a table put there by another
// program (xclip) is pasted into the sheet with Ctrl+V, and Ctrl+C gives the
// sheet back to the other program.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "window_test.h"
#include "x_display_support.h"

namespace {
namespace fs = std::filesystem;

class SdlClipboardTest : public xtest::WindowTest<> {
protected:
    SdlClipboardTest() : WindowTest("clipboard", {"a"}) {}
    void SetUp() override {
        if (xtest::output_of("command -v xclip").empty()) GTEST_SKIP() << "xclip is not installed";
        WindowTest::SetUp();
    }
};

}  // namespace

TEST_F(SdlClipboardTest, PasteFromAndCopyToAnotherProgram) {
    const fs::path table = work_ / "table.txt";
    {
        std::ofstream out(table, std::ios::binary);
        out << "x\ty\n1\t3\n2\t5.5\n";
    }
    // xclip stays behind as the owner of the selection until the window takes it.
    x("xclip -selection clipboard -i < '" + table.string() + "' >/dev/null 2>&1");

    const std::vector<std::string> env = {"VELNA",
                                          "TEMP",
                                          "TMP",
                                          "VELNA_DRIVES=A=" + (work_ / "a").string(),
                                          "HOME=" + (work_ / "home").string(),
                                          "XDG_STATE_HOME=" + (work_ / "home" / "state").string()};
    const std::string log = (work_ / "window.log").string();
    const std::string window_id = openWindow({VELNA_BINARY, "-X"}, env, log, (work_ / "a").string());
    ASSERT_FALSE(window_id.empty()) << "no window appeared: " << xtest::read_text(log);
    x("xdotool key --delay 30 ctrl+v ctrl+c");

    // What the other program reads back: the sheet, with the pasted header as its item names.
    const std::string expected = "x\ty\tY 2\tY 3\tY 4\tY 5\tY 6\n1\t3\t\t\t\t\t\n2\t5.5\t\t\t\t\t\n";
    std::string copied;
    for (int tries = 0; tries < 100 && copied != expected; ++tries) {
        usleep(100000);
        copied = x("xclip -selection clipboard -o 2>/dev/null");
    }
    EXPECT_EQ(copied, expected) << xtest::read_text(log);
}
