// The window is a module that the program loads only when a window is about
// to open: a program without its module still runs headless and says
// plainly why no window opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "own_run.h"

namespace {

namespace fs = std::filesystem;

class WindowModule : public OwnRunTest {
protected:
    WindowModule() : OwnRunTest("module") {}

    // Exit status of the program; no display is at hand, so a window can
    // only be refused, by the module once it has loaded.
    int run(const std::vector<std::string>& args, std::vector<std::string> environment = {}) {
        environment.insert(environment.end(), {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
        return runProgram(args, std::move(environment));
    }
};

// The module's own answer shows that it loaded with every symbol bound,
// which it takes from the program that loads it.
TEST_F(WindowModule, ProgramsOnTheEntryLoadIt) {
    for (const char* program : {VELNA_BINARY, VELNA_WINDOW_FIXTURE}) {
        EXPECT_EQ(run({program}), 2) << program;
        EXPECT_EQ(
            read("stderr.txt"),
            "velna: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run with "
            "--headless for a run without a window\n")
            << program;
    }
}

TEST_F(WindowModule, WithoutItTheWindowIsRefusedAndHeadlessRunsGoOn) {
    const fs::path bin = dir_ / "bin";
    fs::create_directories(bin);
    fs::copy_file(VELNA_BINARY, bin / "velna");
    const std::string program = (bin / "velna").string();
    const std::string tail = "/libvelna-sdl.so); headless runs need no window\n";

    EXPECT_EQ(run({program, "-X"}), 2);
    const std::string missing = read("stderr.txt");
    EXPECT_TRUE(missing.starts_with("velna: cannot open the window: libvelna-sdl.so is missing (" +
                                    (bin / "libvelna-sdl.so").string() + ", " + dir_.string() + "/lib"))
        << missing;
    EXPECT_TRUE(missing.ends_with(tail)) << missing;
    EXPECT_EQ(missing.find("/../"), std::string::npos) << missing;

    std::ofstream(bin / "libvelna-sdl.so") << "not a library\n";
    EXPECT_EQ(run({program, "-X"}), 2);
    const std::string broken = read("stderr.txt");
    EXPECT_TRUE(broken.starts_with("velna: cannot open the window: libvelna-sdl.so does not load (" +
                                   (bin / "libvelna-sdl.so").string() + ": "))
        << broken;
    EXPECT_TRUE(broken.ends_with("); headless runs need no window\n")) << broken;

    EXPECT_EQ(run({program, "--headless", "--keys="}), 3) << read("stderr.txt");
}

}  // namespace
