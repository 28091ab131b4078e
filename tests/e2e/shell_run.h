#pragma once
// Runs the program through the headless front end in a directory of its own,
// with drives A: and B: on fresh host directories and no options in the
// environment unless a test gives them, and reads back its snaps.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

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

extern char** environ;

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
        std::vector<std::string> args = {VELNA_BINARY, "--headless", "--keys=" + keys, "--snap=" + prefix(),
                                         "--trace=" + (dir / "trace.txt").string()};
        if (!time.empty()) args.push_back("--time=" + time);
        args.insert(args.end(), programArgs.begin(), programArgs.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = environment();
        std::vector<char*> envp;
        for (std::string& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string errors = (dir / "stderr.txt").string();
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string start = (dir / "a").string();
        posix_spawn_file_actions_addchdir_np(&actions, start.c_str());
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, VELNA_BINARY, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        const std::string path = (dir / ("snap-" + name + ".png")).string();
        if (!png_image_begin_read_from_file(&image, path.c_str())) return 0xFFFFFFFF;
        image.format = PNG_FORMAT_RGB;
        std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return 0xFFFFFFFF;
        const size_t at = (static_cast<size_t>(y) * image.width + x) * 3;
        return static_cast<uint32_t>(rgb[at]) << 16 | rgb[at + 1] << 8 | rgb[at + 2];
    }
    static uint32_t rgbOfGrb(int grb) {
        const uint32_t g = (grb >> 8) & 15, r = (grb >> 4) & 15, b = grb & 15;
        return (r * 17) << 16 | (g * 17) << 8 | (b * 17);
    }
    static std::string lineOf(const std::string& text, int line) {
        std::istringstream in(text);
        std::string row;
        for (int i = 0; i < line && std::getline(in, row); ++i) {
        }
        return row;
    }
    std::string prefix() const { return (dir / "snap-").string(); }

    std::filesystem::path dir;
    std::map<std::string, std::string> variables;

private:
    std::vector<std::string> environment() const {
        std::vector<std::string> env;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (name == "VELNA" || name == "VELNA_DRIVES" || name == "TEMP" || name == "TMP" ||
                name == "HOME" || name.starts_with("XDG_"))
                continue;
            // The first of two entries of a name is the one getenv finds.
            if (variables.count(name) != 0) continue;
            env.push_back(text);
        }
        for (const auto& [name, value] : variables) env.push_back(name + "=" + value);
        return env;
    }
};
