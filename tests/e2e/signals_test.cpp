// Ending a headless run from outside: SIGTERM, SIGHUP and SIGINT end it at
// once with 128 + the signal, and a document with unsaved changes is first
// kept as a recovery copy that the program can read again.

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell_run.h"

namespace {

namespace fs = std::filesystem;

const char* TIME = "2024-01-02T09:05:30";
// One Y item, then the rows (1, 2) and (2, 4), left unsaved.
const std::string TWO_ROWS = "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"2\" ENTER \"4\" ENTER";

class Signals : public ShellRun {
protected:
    // Types the keys, then holds at the next key wait until the signal ends
    // the run; the run's exit status.
    int endBySignal(const std::string& keys, int signal) {
        const pid_t pid = start(keys + " SNAP:held HOLD", {"-X"}, TIME);
        if (pid < 0) return -1;
        for (int waited_ms = 0; waited_ms < 20000 && !fs::exists(dir / "snap-held.png"); waited_ms += 10) {
            usleep(10000);
        }
        kill(pid, signal);
        return finish(pid);
    }
    static std::vector<fs::path> filesIn(const fs::path& folder) {
        std::vector<fs::path> files;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(folder, missing)) files.push_back(entry.path());
        return files;
    }
    std::string readHost(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path recoveryDir() const { return dir / "home" / "state" / "velna" / "recovery"; }
};

TEST_F(Signals, EachEndingSignalKeepsTheUnsavedDocumentAndEndsWithItsStatus) {
    const struct {
        int signal;
        const char* name;
        int status;
    } cases[] = {{SIGTERM, "SIGTERM", 143}, {SIGHUP, "SIGHUP", 129}, {SIGINT, "SIGINT", 130}};
    for (const auto& c : cases) {
        fs::remove_all(dir / "home" / "state");
        fs::remove(dir / "snap-held.png");
        ASSERT_EQ(endBySignal(TWO_ROWS, c.signal), c.status) << c.name << read("stderr.txt");
        const std::vector<fs::path> copies = filesIn(recoveryDir());
        ASSERT_EQ(copies.size(), 1u) << c.name;
        const fs::path copy = copies.front();
        EXPECT_EQ(copy.filename().string().substr(0, 22), "NEW_FILE-20240102-0905") << copy;
        EXPECT_EQ(copy.extension(), ".QD3");
        EXPECT_EQ(read("stderr.txt"), std::string("velna: ended by ") + c.name +
                                          "; the unsaved document is kept in " + copy.string() + "\n");
        struct stat info {};
        ASSERT_EQ(stat(copy.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        const std::string bytes = readHost(copy);
        EXPECT_EQ(bytes.substr(0, 14), "\"ヴェルナ２\"\r\n");
        EXPECT_NE(bytes.find("\r\n1,2\r\n2,4\r\n"), std::string::npos) << bytes;
        // Nothing was saved in the data directory.
        EXPECT_TRUE(filesIn(dir / "a").empty());
    }
}

TEST_F(Signals, TheRecoveryCopyReadsBackAsTheDocument) {
    ASSERT_EQ(endBySignal(TWO_ROWS, SIGTERM), 143) << read("stderr.txt");
    const std::vector<fs::path> copies = filesIn(recoveryDir());
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(run("SNAP:sheet", {copies.front().string()}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("sheet", 4), "  11          2");
}

TEST_F(Signals, WithoutUnsavedChangesNothingIsKeptOrSaid) {
    EXPECT_EQ(endBySignal("", SIGTERM), 143);
    EXPECT_EQ(read("stderr.txt"), "");
    EXPECT_FALSE(fs::exists(dir / "home" / "state"));
}

TEST_F(Signals, WithoutXdgStateHomeTheCopyIsKeptUnderTheHomeDirectory) {
    variables.erase("XDG_STATE_HOME");
    ASSERT_EQ(endBySignal(TWO_ROWS, SIGTERM), 143) << read("stderr.txt");
    EXPECT_EQ(filesIn(dir / "home" / ".local" / "state" / "velna" / "recovery").size(), 1u);
}

TEST_F(Signals, ACopyThatCannotBeWrittenIsSaidAndTheStatusStays) {
    // A file where the directory should be.
    std::ofstream(dir / "home" / "blocked") << "x";
    variables["XDG_STATE_HOME"] = (dir / "home" / "blocked").string();
    ASSERT_EQ(endBySignal(TWO_ROWS, SIGTERM), 143);
    const std::string said = read("stderr.txt");
    EXPECT_EQ(said.rfind("velna: ended by SIGTERM; the unsaved document could not be kept (", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

}  // namespace
