#pragma once
// The program on drives A: and B: with a data directory B:\DATA\ holding a
// subdirectory, two data files and a text file of fixed dates, opened on the
// load screen from the data sheet of a new input.

#include <regex>

#include "platform/host_dir_fixture.h"
#include "shell_run.h"

class BrowserRun : public ShellRun {
protected:
    BrowserRun() {
        std::filesystem::create_directories(data / "SUB");
        copyFixture("SMALL.QD3", data / "SMALL.QD3");
        copyFixture("EMPTY.QD3", data / "DEMO1.QD3");
        std::ofstream(data / "NUMS.TXT", std::ios::binary) << "1,2\r\n3,4\r\n";
        setDate(data / "SMALL.QD3", 1999, 12, 31);
        setDate(data / "DEMO1.QD3", 2000, 1, 5);
        setDate(data / "NUMS.TXT", 2024, 1, 2);
    }

    // Runs keys from the sheet of a new input with B:\DATA\ as the data
    // directory; the load screen opens with f･6.
    int browse(const std::string& keys, std::vector<std::string> extraArgs = {}) {
        std::vector<std::string> args = {"-X", "-DB", "-P\\DATA"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return run("F6 " + keys, args, "2024-01-02T09:05:30");
    }

    // The free space of the host's disk is not the test's to know: it is
    // shown as N.
    std::string screenOf(const std::string& name) const {
        static const std::regex freeBytes(utf8(u8"、 [0-9]+ ﾊﾞｲﾄﾌﾘｰ"));
        return std::regex_replace(snap(name), freeBytes, utf8(u8"、 N ﾊﾞｲﾄﾌﾘｰ"));
    }

    static void copyFixture(const std::string& name, const std::filesystem::path& to) {
        std::filesystem::copy_file(testDataPath("datafile", name), to);
    }
    static void setDate(const std::filesystem::path& path, int year, int month, int day) {
        ASSERT_TRUE(set_file_date(path.string(), year, month, day)) << path;
    }

    std::filesystem::path data = dir / "b" / "DATA";
};
