#include <gtest/gtest.h>

#include <cstdio>

#include "platform/clock.h"
#include "platform/headless/headless_front_end.h"
#include "platform/keyboard.h"
#include "tests/platform/fake_front_end.h"
#include "tests/platform/temp_dir.h"

namespace {

constexpr int64_t START_SECONDS = 1000 * 60 + 20;  // 20 seconds into a minute

int g_ticks = 0;
void count_tick() {
    ++g_ticks;
}

class HeadlessPumpTest : public ::testing::Test {
protected:
    void run(const char* script) {
        KeyScript parsed = parse_key_script(script);
        ASSERT_EQ(parsed.error, "");
        HeadlessSetup setup;
        setup.tokens = std::move(parsed.tokens);
        setup.snap_prefix = dir_.file("");
        setup.start_seconds = START_SECONDS;
        front_end_.emplace(std::move(setup));
        installed_.emplace(&*front_end_);
        g_ticks = 0;
        clock_every_minute(&count_tick);
        clock_enable();
    }
    int64_t elapsed() { return front_end_->now_seconds() - START_SECONDS; }

    TempDir dir_;
    std::optional<HeadlessFrontEnd> front_end_;
    std::optional<FrontEndInstalled> installed_;
};

TEST_F(HeadlessPumpTest, PollActsOnTokensUpToAndIncludingTheFirstKey) {
    run("WAIT:5 SNAP:one \"a\" SNAP:two WAIT:7");
    EXPECT_EQ(key_poll(), "a");
    EXPECT_EQ(elapsed(), 5);
    EXPECT_TRUE(dir_.exists("one.txt"));
    EXPECT_FALSE(dir_.exists("two.txt")) << "tokens after the key wait for the next poll";
    EXPECT_EQ(key_poll(), "");
    EXPECT_TRUE(dir_.exists("two.txt"));
    EXPECT_TRUE(dir_.exists("two.attr.txt"));
    EXPECT_TRUE(dir_.exists("two.png"));
    EXPECT_EQ(elapsed(), 12);
    EXPECT_EQ(key_poll(), "") << "a used-up script leaves polls empty";
    EXPECT_EQ(elapsed(), 12);
}

TEST_F(HeadlessPumpTest, KeysAreTypedOnlyAfterTheProgramTookTheLastOne) {
    run("\"ab\" SNAP:late");
    front_end_->pump(WaitKind::Poll, 0);
    front_end_->pump(WaitKind::Poll, 0);
    EXPECT_EQ(key_poll(), "a");
    EXPECT_FALSE(key_waiting()) << "b was not typed while a still waited";
    EXPECT_EQ(key_wait(), "b");
    EXPECT_FALSE(dir_.exists("late.txt"));
}

TEST_F(HeadlessPumpTest, KeyWaitEndsTheRunWhenTheScriptIsUsedUp) {
    run("ENTER WAIT:3");
    EXPECT_EQ(key_wait(), "\x0D");
    EXPECT_THROW(key_wait(), ScriptEnded);
    EXPECT_EQ(elapsed(), 3) << "the last wait passed before the run ended";
}

TEST_F(HeadlessPumpTest, SleepEndsEarlyWhenTheNextTokenIsAKey) {
    run("WAIT:1 F1");
    sleep_seconds(10);
    EXPECT_EQ(elapsed(), 1);
    EXPECT_EQ(key_poll(), special_key(KeyNumber::F1)) << "the key stays queued";
}

TEST_F(HeadlessPumpTest, SleepWithNoScriptRunsItsFullTime) {
    run("");
    sleep_seconds(2);
    EXPECT_EQ(elapsed(), 2);
    sleep_seconds(125);
    EXPECT_EQ(elapsed(), 127);
    EXPECT_EQ(g_ticks, 2) << "the minutes that begin 40 s and 100 s in are one event each";
}

TEST_F(HeadlessPumpTest, AWaitLongerThanASleepEndsTheSleepAndGoesOnAfterIt) {
    run("WAIT:60 SNAP:after");
    sleep_seconds(2);
    EXPECT_EQ(elapsed(), 2);
    EXPECT_FALSE(dir_.exists("after.txt"));
    // A new minute begins 40 s in: the poll stops there so that the minute
    // event comes before the tokens after the wait.
    EXPECT_EQ(key_poll(), "");
    EXPECT_EQ(elapsed(), 40);
    EXPECT_EQ(g_ticks, 1);
    EXPECT_FALSE(dir_.exists("after.txt"));
    EXPECT_EQ(key_poll(), "");
    EXPECT_EQ(elapsed(), 60);
    EXPECT_TRUE(dir_.exists("after.txt"));
}

TEST_F(HeadlessPumpTest, AKeyWaitThroughLongWaitsSeesEveryMinute) {
    run("WAIT:180 \"x\"");
    EXPECT_EQ(key_wait(), "x");
    EXPECT_EQ(elapsed(), 180);
    EXPECT_EQ(g_ticks, 3);
}

TEST(HeadlessTrace, OneLinePerEvent) {
    TempDir dir;
    std::FILE* trace = std::fopen(dir.file("trace.txt").c_str(), "w");
    ASSERT_NE(trace, nullptr);
    {
        HeadlessSetup setup;
        setup.trace = trace;
        HeadlessFrontEnd front_end(std::move(setup));
        FrontEndInstalled installed(&front_end);
        beep();
        front_end.on_fep(true);
        front_end.on_fep(false);
        front_end.on_print_job_start();
        front_end.on_print_job_end(PrintOutcome::Printed, 1234);
        front_end.on_print_job_end(PrintOutcome::NotOpened, 0);
        front_end.on_print_job_end(PrintOutcome::Failed, 10);
        front_end.on_print_job_end(PrintOutcome::Stopped, 20);
        front_end.on_print_job_end(PrintOutcome::Unfinished, 30);
        EXPECT_FALSE(front_end.failed());
    }
    std::fclose(trace);
    EXPECT_EQ(read_text_file(dir.file("trace.txt")),
              "beep\nfep on\nfep off\nprint start\nprint end 1234\nprint failed 0\nprint failed 10\n"
              "print stopped 20\nprint unfinished 30\n");
}

TEST(HeadlessSnap, FailureToWriteIsReported) {
    HeadlessSetup setup;
    setup.snap_prefix = "/nonexistent-velna-dir/x-";
    HeadlessFrontEnd front_end(std::move(setup));
    front_end.snap("end");
    EXPECT_TRUE(front_end.failed());
}

}  // namespace
