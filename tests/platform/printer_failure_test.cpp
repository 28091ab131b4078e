// Printers that refuse, lose or never finish a job: every such job ends as a
// failure, and no printer can keep the program waiting past ESC or the limit.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host_dir_fixture.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/printer_wait.h"
#include "support/process.h"

extern char** environ;

namespace {

const Key ESC_KEY = "\x1b";

// Keys arrive at chosen polls, and each poll may move the machine clock, as
// a person or a headless script would.
class WaitingFrontEnd : public FrontEnd {
public:
    void pump(WaitKind kind, int64_t) override {
        if (kind != WaitKind::Poll) return;
        ++polls;
        now += seconds_per_poll;
        // ESC is pressed once the command has got as far as the test needs.
        if (esc_when && esc_when()) {
            key_push(ESC_KEY);
            esc_when = nullptr;
        }
    }
    int64_t now_seconds() override { return now; }
    void on_print_job_start() override { events.push_back("start"); }
    void on_print_job_end(PrintOutcome, uint64_t bytes) override { events.push_back(std::to_string(bytes)); }

    std::function<bool()> esc_when;
    int polls = 0;
    int64_t seconds_per_poll = 0;
    int64_t now = 1700000000;
    std::vector<std::string> events;
};

// More than a pipe holds, so a command that reads nothing stops the writes.
const std::string LARGE_JOB(1 << 20, 'x');
const std::string SMALL_JOB(100, 'x');

using process::running;

bool endsWithin(pid_t pid, int limit_ms) {
    for (int waited_ms = 0; running(pid); waited_ms += 10) {
        if (waited_ms >= limit_ms) return false;
        usleep(10000);
    }
    return true;
}

bool exists(pid_t pid) {
    return ::kill(pid, 0) == 0;
}

class PrinterFailure : public ::testing::Test {
protected:
    void SetUp() override {
        printer_reset();
        key_clear_queue();
        machine_set_front_end(&front_end_);
    }
    void TearDown() override {
        printer_reset();
        key_clear_queue();
        machine_set_front_end(nullptr);
        unsetenv("VELNA_PRINTER");
        // Only commands the test saw running are ended here.
        for (pid_t pid : to_end_) {
            if (running(pid)) ::kill(pid, SIGKILL);
        }
    }

    // Sets the sink to a command that first writes its process number.
    void command_with_pid(const std::string& rest) {
        command_ = "|echo $$ > '" + temp_.at("pid") + "'; " + rest;
        setenv("VELNA_PRINTER", command_.c_str(), 1);
    }
    // The command may still be starting when a job that waits for nothing
    // is over.
    pid_t command_pid() const {
        for (int tries = 0; tries < 5000 && temp_.read("pid").empty(); ++tries) usleep(1000);
        return std::stoi("0" + temp_.read("pid"));
    }

    WaitingFrontEnd front_end_;
    HostDir temp_;
    std::string command_;
    std::vector<pid_t> to_end_;
};

struct CommandCase {
    const char* command;
    const std::string* job;
    PrintOutcome outcome;
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.command << " with " << c.job->size() << " bytes";
}

class PrinterCommand : public PrinterFailure, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(PrinterCommand, EndsAsItsCommandDid) {
    const CommandCase& c = GetParam();
    const std::string command = std::string("|") + c.command;
    ScopedEnv sink("VELNA_PRINTER", command.c_str());
    ScopedEnv out("OUT", temp_.at("out").c_str());
    printer_job_begin();
    const DosError first = printer_write(*c.job);
    // The rest of a refused job is dropped at once.
    const DosError second = printer_write("tail");
    EXPECT_EQ(printer_job_end(), c.outcome);
    ASSERT_EQ(front_end_.events.size(), 2u);
    const uint64_t taken = std::stoull(front_end_.events[1]);
    if (c.outcome == PrintOutcome::Printed) {
        EXPECT_EQ(first, DosError::None);
        EXPECT_EQ(second, DosError::None);
        EXPECT_EQ(temp_.read("out"), *c.job + "tail");
        EXPECT_EQ(taken, c.job->size() + 4);
    } else {
        EXPECT_LE(taken, c.job->size() + 4);
        if (first != DosError::None) {
            EXPECT_EQ(second, DosError::DeviceFault);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PrinterCommand,
    ::testing::Values(CommandCase{"cat > \"$OUT\"", &SMALL_JOB, PrintOutcome::Printed},
                      CommandCase{"cat > \"$OUT\"", &LARGE_JOB, PrintOutcome::Printed},
                      // Slower than the quiet part of the wait, and taking
                      // the job only after the pipe has filled.
                      CommandCase{"sleep 0.7; cat > \"$OUT\"", &LARGE_JOB, PrintOutcome::Printed},
                      CommandCase{"false", &SMALL_JOB, PrintOutcome::Failed},
                      CommandCase{"exit 3", &SMALL_JOB, PrintOutcome::Failed},
                      CommandCase{"exit 3", &LARGE_JOB, PrintOutcome::Failed},
                      CommandCase{"cat > /dev/null; kill -KILL $$", &SMALL_JOB, PrintOutcome::Failed},
                      CommandCase{"kill -TERM $$", &LARGE_JOB, PrintOutcome::Failed},
                      CommandCase{"head -c 10 > /dev/null", &SMALL_JOB, PrintOutcome::Failed},
                      CommandCase{"head -c 10 > /dev/null", &LARGE_JOB, PrintOutcome::Failed},
                      CommandCase{"no-such-printer-command-velna 2> /dev/null", &SMALL_JOB,
                                  PrintOutcome::Failed}));

TEST_F(PrinterFailure, EscGivesUpTheWaitAndEndsTheCommand) {
    command_with_pid("exec sleep 100");
    front_end_.esc_when = [this] { return !temp_.read("pid").empty(); };
    printer_job_begin();
    EXPECT_EQ(printer_write(SMALL_JOB), DosError::None);
    EXPECT_EQ(printer_job_end(), PrintOutcome::Stopped);
    // The wait read the keyboard, so a window would have stayed alive.
    EXPECT_GE(front_end_.polls, 1);
    const pid_t pid = command_pid();
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(exists(pid)) << "ended and collected";
}

TEST_F(PrinterFailure, EscEndsACommandThatTakesNoBytesAndEveryProcessOfIt) {
    // The shell waits for a child of its own in the same process group.
    command_with_pid("sleep 100 & echo $! > '" + temp_.at("child") + "'; wait");
    front_end_.esc_when = [this] { return !temp_.read("child").empty(); };
    printer_job_begin();
    EXPECT_EQ(printer_write(LARGE_JOB), DosError::DeviceFault);
    EXPECT_EQ(printer_write(SMALL_JOB), DosError::DeviceFault);
    EXPECT_EQ(printer_job_end(), PrintOutcome::Stopped);
    const pid_t shell = command_pid();
    const pid_t child = std::stoi("0" + temp_.read("child"));
    ASSERT_GT(child, 0);
    EXPECT_FALSE(exists(shell));
    // The shell was waited for; its child of the same group got the signal
    // too, but dies on its own time, which a loaded machine makes visible.
    EXPECT_TRUE(endsWithin(child, 3000));
}

TEST_F(PrinterFailure, AfterAMinuteTheCommandIsLeftToFinishAndCollectedLater) {
    command_with_pid("exec sleep 100");
    front_end_.seconds_per_poll = 1;
    printer_job_begin();
    printer_write(SMALL_JOB);
    EXPECT_EQ(printer_job_end(), PrintOutcome::Unfinished);
    EXPECT_EQ(front_end_.polls, PRINTER_WAIT_LIMIT_SECONDS);
    const pid_t pid = command_pid();
    ASSERT_GT(pid, 0);
    to_end_.push_back(pid);
    EXPECT_TRUE(running(pid));
    // Once it has ended, the next job collects it without waiting.
    ::kill(pid, SIGKILL);
    while (running(pid)) usleep(1000);
    EXPECT_TRUE(exists(pid)) << "a zombie until collected";
    printer_job_begin();
    EXPECT_FALSE(exists(pid));
    printer_job_end();
}

TEST_F(PrinterFailure, ACommandThatTakesNothingForAMinuteFailsTheJob) {
    command_with_pid("exec sleep 100");
    front_end_.seconds_per_poll = 1;
    printer_job_begin();
    EXPECT_EQ(printer_write(LARGE_JOB), DosError::DeviceFault);
    EXPECT_EQ(printer_job_end(), PrintOutcome::Failed);
    const pid_t pid = command_pid();
    ASSERT_GT(pid, 0);
    to_end_.push_back(pid);
    EXPECT_TRUE(running(pid)) << "left to finish on its own";
}

TEST_F(PrinterFailure, ADroppedJobWaitsForNothing) {
    command_with_pid("exec sleep 100");
    printer_job_begin();
    printer_write(SMALL_JOB);
    printer_job_drop();
    EXPECT_EQ(front_end_.polls, 0);
    EXPECT_EQ(front_end_.events, (std::vector<std::string>{"start", "100"}));
    const pid_t pid = command_pid();
    ASSERT_GT(pid, 0);
    to_end_.push_back(pid);
    EXPECT_TRUE(running(pid));
}

TEST_F(PrinterFailure, OtherChildrenDoNotHoldTheCommandsInputOpen) {
    ScopedEnv sink("VELNA_PRINTER", "|cat > /dev/null");
    printer_job_begin();
    printer_write(SMALL_JOB);
    // A child started while the job is open: had it inherited the pipe, the
    // command would not see the end of its input until this one ended.
    char sleep_name[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {sleep_name, seconds, nullptr};
    pid_t other = -1;
    ASSERT_EQ(posix_spawnp(&other, "sleep", nullptr, nullptr, argv, environ), 0);
    EXPECT_EQ(printer_job_end(), PrintOutcome::Printed);
    EXPECT_TRUE(running(other));
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

}  // namespace
