#include <gtest/gtest.h>

#include <ctime>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "tests/platform/fake_front_end.h"

namespace {

int g_ticks = 0;
void count_tick() {
    ++g_ticks;
}

bool g_key_waiting_in_handler = false;
void noting_tick() {
    ++g_ticks;
    g_key_waiting_in_handler = key_waiting();
}

// A handler that polls the keyboard, as a clock that redraws itself might.
void polling_tick() {
    ++g_ticks;
    key_poll();
}

class MinuteEventTest : public ::testing::Test {
protected:
    MinuteEventTest() : installed_(&front_end_) {
        g_ticks = 0;
        front_end_.now = 600 * 60 + 30;  // half a minute into a minute
        clock_every_minute(&count_tick);
    }
    void next_minute() { front_end_.now += 60; }

    FakeFrontEnd front_end_;
    FrontEndInstalled installed_;
};

TEST_F(MinuteEventTest, FiresOncePerChangedMinuteInsidePollsWaitsAndSleeps) {
    clock_enable();
    key_poll();
    EXPECT_EQ(g_ticks, 0) << "no minute has changed yet";
    next_minute();
    EXPECT_EQ(g_ticks, 0) << "the handler runs only inside the keyboard's calls";
    key_poll();
    key_poll();
    EXPECT_EQ(g_ticks, 1);
    front_end_.now += 5 * 60;
    key_poll();
    EXPECT_EQ(g_ticks, 2) << "several minutes gone by are one event";

    next_minute();
    key_push("k");
    key_wait();
    EXPECT_EQ(g_ticks, 3);

    front_end_.on_pump = [&](WaitKind, int64_t) { front_end_.now += 1; };
    sleep_seconds(61);
    EXPECT_EQ(g_ticks, 4);
}

TEST_F(MinuteEventTest, RunsAfterTheFrontEndsTurnAndBeforeTheKeyIsHandedOut) {
    clock_every_minute(&noting_tick);
    clock_enable();
    front_end_.on_pump = [&](WaitKind, int64_t) {
        next_minute();
        key_push("a");
    };
    EXPECT_EQ(key_poll(), "a");
    EXPECT_EQ(g_ticks, 1);
    EXPECT_TRUE(g_key_waiting_in_handler);
}

TEST_F(MinuteEventTest, HandlerThatPollsDoesNotRecurse) {
    clock_every_minute(&polling_tick);
    clock_enable();
    front_end_.on_pump = [&](WaitKind, int64_t) { next_minute(); };
    key_poll();
    EXPECT_EQ(g_ticks, 1);
}

TEST_F(MinuteEventTest, DisabledEventsAreDropped) {
    key_poll();
    next_minute();
    key_poll();
    EXPECT_EQ(g_ticks, 0) << "the event starts disabled";

    clock_enable();
    clock_disable();
    next_minute();
    key_poll();
    clock_enable();
    key_poll();
    EXPECT_EQ(g_ticks, 0);

    // A change while disabled and never polled is dropped as well.
    clock_disable();
    next_minute();
    clock_enable();
    key_poll();
    EXPECT_EQ(g_ticks, 0);
}

TEST_F(MinuteEventTest, SuspendedEventIsDeliveredOnceWhenEnabledAgain) {
    clock_enable();
    clock_suspend();
    next_minute();
    key_poll();
    next_minute();
    key_poll();
    EXPECT_EQ(g_ticks, 0);
    clock_enable();
    EXPECT_EQ(g_ticks, 0) << "delivery waits for the next poll";
    key_poll();
    key_poll();
    EXPECT_EQ(g_ticks, 1);
}

TEST_F(MinuteEventTest, ResetRemovesTheHandler) {
    clock_enable();
    machine_reset();
    clock_enable();
    next_minute();
    key_poll();
    EXPECT_EQ(g_ticks, 0);
}

TEST(ClockText, TimeAndDateOfTheFrontEndsClockInLocalTime) {
    FakeFrontEnd front_end;
    FrontEndInstalled installed(&front_end);
    std::tm parts{};
    parts.tm_year = 1993 - 1900;
    parts.tm_mon = 1;
    parts.tm_mday = 7;
    parts.tm_hour = 9;
    parts.tm_min = 5;
    parts.tm_sec = 3;
    parts.tm_isdst = -1;
    front_end.now = static_cast<int64_t>(std::mktime(&parts));
    EXPECT_EQ(clock_now_seconds(), front_end.now);
    EXPECT_EQ(system_time_text(), "09:05:03");
    EXPECT_EQ(system_date_text(), "1993/02/07");
}

TEST(ClockText, BeepGoesToTheFrontEnd) {
    FakeFrontEnd front_end;
    FrontEndInstalled installed(&front_end);
    beep();
    beep();
    EXPECT_EQ(front_end.beeps, 2);
}

}  // namespace
