#pragma once
// Runs the program through the headless front end in a directory of its own,
// with drives A: and B: on fresh host directories and no options in the
// environment unless a test gives them, and reads back its snaps.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "support/png_picture.h"
#include "support/process.h"
#include "support/screen_text.h"
#include "support/test_data.h"

// Key scripts are UTF-8, while the narrow literals of the tests are Shift-JIS.
inline std::string utf8(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

class ShellRun : public ::testing::Test {
protected:
    ShellRun() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velna-shell-e2e-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir = pattern;
        std::filesystem::create_directories(dir / "a");
        std::filesystem::create_directories(dir / "b" / "DATA");
        variables["VELNA_DRIVES"] = "A=" + (dir / "a").string() + ";B=" + (dir / "b").string();
        // Recovery copies, the trash and anything else the program keeps
        // for the user land in the run's own directory, never in a real home.
        std::filesystem::create_directories(dir / "home");
        variables["HOME"] = (dir / "home").string();
        variables["XDG_STATE_HOME"] = (dir / "home" / "state").string();
        variables["XDG_DATA_HOME"] = (dir / "home" / ".local" / "share").string();
    }
    ~ShellRun() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Exit status of the run, -1 when it did not exit normally.
    int run(const std::string& keys, std::vector<std::string> programArgs, const std::string& time = "") {
        return finish(start(keys, std::move(programArgs), time));
    }
    // Starts the run and leaves it running; -1 when it could not start.
    pid_t start(const std::string& keys, std::vector<std::string> programArgs, const std::string& time = "") {
        std::vector<std::string> args = {VELNA_BINARY, "--headless", "--keys=" + keys, "--snap=" + prefix(),
                                         "--trace=" + (dir / "trace.txt").string()};
        if (!time.empty()) args.push_back("--time=" + time);
        args.insert(args.end(), programArgs.begin(), programArgs.end());
        return launch(std::move(args));
    }

    // Runs the program with exactly these arguments (the first is the
    // program), from drive A:, with stderr in stderr.txt.
    int spawn(std::vector<std::string> args) { return finish(launch(std::move(args))); }
    pid_t launch(std::vector<std::string> args) {
        // The test's own XDG places are never the run's, even those a test
        // takes out of the variables.
        std::vector<std::string> environment = {"VELNA*", "TEMP", "TMP", "XDG_*"};
        for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
        return process::launch({args, environment, "", (dir / "stderr.txt").string(), (dir / "a").string()});
    }
    // Waits for a started run; its exit status, -1 when it did not exit
    // normally.
    static int finish(pid_t pid) {
        if (pid <= 0) return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // How many times the run beeped, as its trace tells.
    int beeps() const {
        std::istringstream trace(read("trace.txt"));
        int count = 0;
        for (std::string line; std::getline(trace, line);) count += line == "beep" ? 1 : 0;
        return count;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string snap(const std::string& name) const { return read("snap-" + name + ".txt"); }
    // One line of a text snap, 1-based, in the program's Shift-JIS, so that
    // it compares with the program's texts and byte offsets are columns.
    std::string snapLine(const std::string& name, int line) const {
        return utf8_to_sjis(lineOf(snap(name), line));
    }
    // The colour code of a cell as the attribute snap writes it (0-9, A-V).
    char snapColour(const std::string& name, int line, int column) const {
        return lineOf(read("snap-" + name + ".attr.txt"), line).at(column - 1);
    }
    std::string expected(const std::string& file) const {
        std::ifstream in(std::string(VELNA_SOURCE_DIR) + "/tests/e2e/expected/" + file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The colour a person sees at a dot of a picture snap, as 0xRRGGBB.
    uint32_t pixel(const std::string& name, int x, int y) const {
        const std::optional<Picture> picture = readPng((dir / ("snap-" + name + ".png")).string());
        return picture ? picture->at(x, y) : 0xFFFFFFFF;
    }
    static uint32_t rgbOfGrb(int grb) {
        const uint32_t g = (grb >> 8) & 15, r = (grb >> 4) & 15, b = grb & 15;
        return (r * 17) << 16 | (g * 17) << 8 | (b * 17);
    }
    std::string prefix() const { return (dir / "snap-").string(); }

    std::filesystem::path dir;
    std::map<std::string, std::string> variables;
};
