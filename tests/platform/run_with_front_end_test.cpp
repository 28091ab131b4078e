// One way to run a program on a front end: how a run ends, and what a signal
// from outside does to it.

#include <signal.h>

#include <gtest/gtest.h>

#include <string>

#include "fake_front_end.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace {

int g_recoveries = 0;
std::string g_recovery_result;
std::string g_recovery_error;

std::string recovery_for_test(std::string& error) {
    ++g_recoveries;
    error = g_recovery_error;
    return g_recovery_result;
}

int g_test_handler_calls = 0;
extern "C" void test_handler(int) {
    ++g_test_handler_calls;
}

class RunWithFrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        g_recoveries = 0;
        g_recovery_result.clear();
        g_recovery_error.clear();
        machine_set_recovery(&recovery_for_test);
    }
    void TearDown() override { machine_set_recovery(nullptr); }
    FakeFrontEnd front_end_;
};

TEST_F(RunWithFrontEnd, HowTheProgramEndsIsTheStatusAndTheFrontEndIsGoneAfterwards) {
    const struct {
        const char* what;
        ProgramEntry program;
        int status;
        const char* said;
    } cases[] = {
        {"returns", [] {}, 0, ""},
        {"ends itself", [] { program_end(4); }, 4, ""},
        {"fails", [] { program_end(1, "cannot read the data file X.QD3"); }, 1,
         "velna: cannot read the data file X.QD3\n"},
        {"keys used up", [] { throw ScriptEnded{}; }, 3, ""},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(run_with_front_end(front_end_, c.program), c.status) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.what;
        EXPECT_EQ(machine_front_end(), nullptr) << c.what;
    }
    EXPECT_EQ(g_recoveries, 0);
}

// The handler only notes the signal; the next poll, wait or sleep unwinds
// the program, and the document is kept before the run ends.
TEST_F(RunWithFrontEnd, ASignalEndsTheRunAtItsNextWaitAndKeepsTheDocument) {
    const struct {
        int signal;
        void (*wait)();
        const char* result;
        const char* error;
        const char* said;
    } cases[] = {
        {SIGTERM, [] { key_poll(); }, "/state/velna/recovery/A-20240102-090530.QD3", "",
         "velna: ended by SIGTERM; the unsaved document is kept in "
         "/state/velna/recovery/A-20240102-090530.QD3\n"},
        {SIGHUP, [] { key_wait(); }, "", "", ""},
        {SIGINT, [] { sleep_seconds(5); }, "", "error 70 in /state",
         "velna: ended by SIGINT; the unsaved document could not be kept (error 70 in /state)\n"},
    };
    for (const auto& c : cases) {
        static int signal_number = 0;
        static void (*wait)() = nullptr;
        signal_number = c.signal;
        wait = c.wait;
        g_recovery_result = c.result;
        g_recovery_error = c.error;
        front_end_.on_pump = [](WaitKind, int64_t) { key_push("k"); };
        testing::internal::CaptureStderr();
        const int status = run_with_front_end(front_end_, [] {
            raise(signal_number);
            wait();
            // Never reached: the wait has noticed the signal.
            program_end(9);
        });
        EXPECT_EQ(status, 128 + c.signal) << c.signal;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.signal;
    }
    EXPECT_EQ(g_recoveries, 3);
}

TEST_F(RunWithFrontEnd, TheHandlersOfTheCallerComeBackAfterTheRun) {
    struct sigaction mine {};
    mine.sa_handler = test_handler;
    sigemptyset(&mine.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGTERM, &mine, &before), 0);
    EXPECT_EQ(run_with_front_end(front_end_, [] {}), 0);
    raise(SIGTERM);
    EXPECT_EQ(g_test_handler_calls, 1);
    EXPECT_FALSE(machine_interrupted());
    sigaction(SIGTERM, &before, nullptr);
}

// Without a front end nothing can be typed: a key wait ends the run as a
// used-up script does, and a sleep ends at once.
TEST(NullFrontEnd, NoKeyCanArriveAndNoTimePasses) {
    machine_set_front_end(nullptr);
    key_push("x");
    EXPECT_EQ(key_wait(), "x");
    EXPECT_THROW(key_wait(), ScriptEnded);
    sleep_seconds(3600);
    EXPECT_EQ(key_poll(), "");
}

}  // namespace
