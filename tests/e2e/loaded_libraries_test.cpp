// What a run maps: SDL only with a window and cairo only for a vector
// picture or a printed page, so that a batch export of a PNG maps nothing
// beyond the C library; and a cairo that does not load fails the export it
// was wanted for, not the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "own_run.h"

namespace {

namespace fs = std::filesystem;

class LoadedLibraries : public OwnRunTest {
protected:
    LoadedLibraries() : OwnRunTest("libraries") {
        std::ofstream(dir_ / "table.txt") << "X\tY\n1\t2.5\n2\t4.1\n3\t6.2\n4\t7.9\n";
    }

    // Exit status of an export of the table to file_name in the run's own
    // drive; the loader's account of every library it maps goes to stderr.
    int export_to(const std::string& file_name, std::vector<std::string> environment) {
        return runProgram({VELNA_BINARY, "--export=" + file_name, "table.txt"}, std::move(environment));
    }
};

TEST_F(LoadedLibraries, APngExportMapsNeitherSdlNorCairoAndAnSvgExportLoadsCairo) {
    ASSERT_EQ(export_to("g.png", {"LD_DEBUG=files"}), 0) << read("stderr.txt");
    const std::string png_run = read("stderr.txt");
    // The loader names each library it maps as "file=NAME [0];".
    std::vector<std::string> mapped;
    for (size_t at = png_run.find("file="); at != std::string::npos; at = png_run.find("file=", at + 1)) {
        mapped.push_back(png_run.substr(at + 5, png_run.find_first_of(" \t\n", at) - at - 5));
    }
    EXPECT_FALSE(mapped.empty()) << png_run;
    // Only the C library, and the C++ library where the program is not
    // built with its own part of it; a sanitized build adds its runtimes.
#if defined(__SANITIZE_ADDRESS__)
    const bool sanitized = true;
#else
    const bool sanitized = false;
#endif
    for (const std::string& name : mapped) {
        const bool allowed = name == "libc.so.6" || name == "libm.so.6" || name == "libgcc_s.so.1" ||
                             (!VELNA_RUNTIME_LINKED_IN && name == "libstdc++.so.6");
        EXPECT_TRUE(allowed ||
                    (sanitized && name.find("png") == std::string::npos &&
                     name.find("SDL") == std::string::npos && name.find("cairo") == std::string::npos))
            << name;
    }

    ASSERT_EQ(export_to("g.svg", {"LD_DEBUG=files"}), 0) << read("stderr.txt");
    const std::string svg_run = read("stderr.txt");
    EXPECT_NE(svg_run.find("file=libcairo.so.2"), std::string::npos) << svg_run;
    EXPECT_EQ(svg_run.find("libSDL2"), std::string::npos) << svg_run;
    EXPECT_TRUE(read("g.svg").starts_with("<?xml"));
}

TEST_F(LoadedLibraries, AVectorExportWithoutCairoFailsAndLeavesNothing) {
    fs::create_directories(dir_ / "broken");
    std::ofstream(dir_ / "broken" / "libcairo.so.2") << "not a library\n";
    for (const char* file_name : {"g.svg", "g.pdf"}) {
        EXPECT_EQ(export_to(file_name, {"LD_LIBRARY_PATH=" + (dir_ / "broken").string()}), 1) << file_name;
        const std::string message = read("stderr.txt");
        EXPECT_TRUE(message.starts_with("velna: cannot write ")) << message;
        EXPECT_NE(
            message.find(": cannot load libcairo.so.2 (" + (dir_ / "broken" / "libcairo.so.2").string()),
            std::string::npos)
            << message;
        EXPECT_TRUE(message.ends_with(")\n")) << message;
        EXPECT_FALSE(fs::exists(dir_ / file_name)) << file_name;
    }
    EXPECT_EQ(export_to("g.png", {"LD_LIBRARY_PATH=" + (dir_ / "broken").string()}), 0) << read("stderr.txt");
}

}  // namespace
