// velna --report as a script runs it: the text on stdout, a failure as one
// line on stderr, and the exit status.

#include <filesystem>
#include <fstream>

#include "shell_run.h"

namespace {

class ReportRun : public ShellRun {
protected:
    ReportRun() {
        std::filesystem::create_directories(dir / "tmp");
        variables["TEMP"] = (dir / "tmp").string();
    }

    // Runs velna with args from drive A:, stdout to out.txt, stderr to
    // err.txt; the exit status, -1 when it did not exit.
    int report(std::vector<std::string> args) {
        args.insert(args.begin(), VELNA_BINARY);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (name.starts_with("VELNA") || name == "TEMP" || name == "TMP" || name == "HOME" ||
                name.starts_with("XDG_"))
                continue;
            env.push_back(text);
        }
        for (const auto& [name, value] : variables) env.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = (dir / "out.txt").string();
        const std::string err = (dir / "err.txt").string();
        const std::string start = (dir / "a").string();
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&actions, start.c_str());
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, VELNA_BINARY, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void copyData(const std::string& name, const std::string& as) {
        std::filesystem::copy_file(std::string(VELNA_SOURCE_DIR) + "/tests/data/" + name, dir / "a" / as);
    }
};

// The NIST Pontius data as a text file of "x y" lines go through the
// conversion's first values, and the quadratic row carries the certified
// quantities as far as the float32 cells allow.
TEST_F(ReportRun, ATextFileIsConvertedAndReported) {
    copyData("pontius.txt", "PONTIUS.TXT");
    ASSERT_EQ(report({"--report", "PONTIUS.TXT"}), 0) << read("err.txt");
    EXPECT_EQ(read("err.txt"), "");
    const std::string out = read("out.txt");
    EXPECT_EQ(
        out.rfind("series\tname\tfit\tmodel\tpoints\tA\tB\tC\tr\tR2\tse_A\tse_B\tse_C\tresidual_sd\t", 0),
        0u);
    EXPECT_NE(out.find("1\tY1\tquadratic\ty = A x^2 + B x + C\t40\t-3.16081727e-15\t7.32059155e-07\t"
                       "0.000673566399\t-0.99999995\t0.9999999\t4.86655782e-17\t1.57818351e-10\t"
                       "0.000107939262\t0.00020517866\ttrue\tfalse\t40\t"),
              std::string::npos)
        << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 6);
}

TEST_F(ReportRun, ADataFileAsJsonWithItsNamesInUtf8) {
    {
        std::ofstream file(dir / "a" / "TEMPS.QD3", std::ios::binary);
        file << "\"ヴェルナ２\"\r\n"
                "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                "\"時間\",\"温度\",\"    Y 2\",\"    Y 3\",\"    Y 4\",\"    Y 5\",\"    Y "
                "6\",\"\",\"\",\"\"\r\n"
                "3,1,212,12,311,1,0,31\r\n"
                "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                "1,2,3,4,5,6,6,6,6,6,6,6,1,2,3,4,5,1,2,2,2,2,2,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
                "0,10,1,2,0,10,1,2,0,10,1,2\r\n"
                "0,0,0,0,0,0\r\n"
                "3,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n"
                "1,2\r\n2,4\r\n3,7\r\n";  // the literal is Shift-JIS already
    }
    // The file brings its own results and owes no calculation; the name
    // and the statistics of its rows come out as UTF-8 JSON.
    ASSERT_EQ(report({"--report=json", "TEMPS"}), 0) << read("err.txt");
    const std::string out = read("out.txt");
    EXPECT_NE(out.find(std::string("\"name\": \"") + reinterpret_cast<const char*>(u8"温度") + "\""),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\"statistics\": {\"count\": 3, \"min\": 2, \"max\": 7, \"mean\": 4.33333333"),
              std::string::npos)
        << out;
}

TEST_F(ReportRun, FailuresAreOneLineOnStderr) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--report", "MISSING.QD3"}, 1},
        {{"--report=xml", "MISSING.QD3"}, 2},
        {{"--report"}, 2},
        {{"--report", "ONE.QD3", "TWO.QD3"}, 2},
        {{"--report", "--headless", "ONE.QD3"}, 2},
        {{"--report", "-Z", "ONE.QD3"}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report(c.args), c.status) << c.args.back();
        const std::string err = read("err.txt");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind("velna: ", 0), 0u) << err;
        EXPECT_EQ(read("out.txt"), "") << c.args.back();
    }
}

}  // namespace
