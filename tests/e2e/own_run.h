#pragma once
// The program run in a directory of the test's own, made for each test and
// removed after it: the run's drive A:, its temporary files and home, and
// what it writes to stdout and stderr are all in it, whatever the test's own
// environment says.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

class OwnRunTest : public ::testing::Test {
protected:
    // name goes into the directory's name.
    explicit OwnRunTest(const std::string& name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("velna-" + name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no directory of the test's own could be made";
            return;
        }
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "home");
    }
    ~OwnRunTest() override {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }

    // Exit status of args (the program first) run in the directory, -1 when
    // it did not exit normally; environment adds to what keeps the run there.
    int runProgram(const std::vector<std::string>& args, std::vector<std::string> environment = {}) const {
        const std::string home = (dir_ / "home").string();
        environment.insert(environment.end(),
                           {"VELNA*", "TMP", "VELNA_DRIVES=A=" + dir_.string(), "TEMP=" + dir_.string(),
                            "HOME=" + home, "XDG_*", "XDG_STATE_HOME=" + home + "/state"});
        return process::run({args, environment, (dir_ / "stdout.txt").string(),
                             (dir_ / "stderr.txt").string(), dir_.string()});
    }
    std::string read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dir_;
};
