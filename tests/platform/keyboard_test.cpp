#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "tests/platform/fake_front_end.h"

namespace {

TEST(KeyForm, SpecialKeysAreNulFollowedByTheirNumber) {
    const Key f1 = special_key(KeyNumber::F1);
    ASSERT_EQ(f1.size(), 2u);
    EXPECT_EQ(f1[0], '\0');
    EXPECT_EQ(f1[1], 59);
    EXPECT_EQ(special_key(KeyNumber::ShiftF10), std::string("\0]", 2));
    EXPECT_TRUE(is_special_key(special_key(KeyNumber::Del), KeyNumber::Del));
    EXPECT_FALSE(is_special_key(special_key(KeyNumber::Del), KeyNumber::Ins));
    // A two-byte character whose trail byte happens to be a key number is
    // no special key.
    EXPECT_FALSE(is_special_key(Key{"\x88\x53"}, KeyNumber::Del));
    EXPECT_FALSE(is_special_key(Key{"S"}, KeyNumber::Del));
}

TEST(KeyQueue, KeysComeOutInOrderWholeAndOnce) {
    FrontEndInstalled installed(nullptr);
    key_push("a");
    key_push("\x88\x9F");  // a two-byte character stays one key
    key_push(special_key(KeyNumber::Up));
    key_push("");  // nothing typed, nothing queued
    EXPECT_TRUE(key_waiting());
    EXPECT_EQ(key_poll(), "a");
    EXPECT_EQ(key_wait(), "\x88\x9F");
    EXPECT_EQ(key_poll(), special_key(KeyNumber::Up));
    EXPECT_FALSE(key_waiting());
    EXPECT_EQ(key_poll(), "");
}

TEST(KeyQueue, ClearingDropsWaitingKeys) {
    FrontEndInstalled installed(nullptr);
    key_push("x");
    key_clear_queue();
    EXPECT_EQ(key_poll(), "");
}

TEST(KeyQueue, WaitWithoutFrontEndEndsTheRunInsteadOfHanging) {
    FrontEndInstalled installed(nullptr);
    EXPECT_THROW(key_wait(), ScriptEnded);
}

TEST(KeyWait, PumpsUntilTheFrontEndDeliversAKey) {
    FakeFrontEnd front_end;
    FrontEndInstalled installed(&front_end);
    front_end.on_pump = [&](WaitKind, int64_t) {
        if (front_end.pumps.size() == 3) {
            key_push("k");
        }
    };
    EXPECT_EQ(key_wait(), "k");
    EXPECT_EQ(front_end.pumps, (std::vector<WaitKind>{WaitKind::Key, WaitKind::Key, WaitKind::Key}));
}

TEST(KeyWait, QueuedKeyIsTakenWithoutWaiting) {
    FakeFrontEnd front_end;
    FrontEndInstalled installed(&front_end);
    key_push("q");
    EXPECT_EQ(key_wait(), "q");
    EXPECT_TRUE(front_end.pumps.empty());
}

TEST(KeyPoll, GivesTheFrontEndOneTurnAndReturnsAtOnce) {
    FakeFrontEnd front_end;
    FrontEndInstalled installed(&front_end);
    EXPECT_EQ(key_poll(), "");
    front_end.on_pump = [](WaitKind, int64_t) { key_push("z"); };
    EXPECT_EQ(key_poll(), "z");
    EXPECT_EQ(front_end.pumps, (std::vector<WaitKind>{WaitKind::Poll, WaitKind::Poll}));
}

TEST(Sleep, RunsToItsDeadlineOnTheFrontEndsClock) {
    FakeFrontEnd front_end;
    FrontEndInstalled installed(&front_end);
    front_end.now = 1000;
    front_end.on_pump = [&](WaitKind, int64_t) { front_end.now += 1; };
    sleep_seconds(3);
    EXPECT_EQ(front_end.now, 1003);
    EXPECT_EQ(front_end.pumps, (std::vector<WaitKind>(3, WaitKind::Sleep)));
    EXPECT_EQ(front_end.deadlines, (std::vector<int64_t>(3, 1003)));
}

TEST(Sleep, AKeyEndsItEarlyAndStaysQueued) {
    FakeFrontEnd front_end;
    FrontEndInstalled installed(&front_end);
    front_end.on_pump = [&](WaitKind, int64_t) {
        front_end.now += 1;
        if (front_end.now == 2) {
            key_push("s");
        }
    };
    sleep_seconds(10);
    EXPECT_EQ(front_end.now, 2);
    EXPECT_EQ(key_poll(), "s");
}

TEST(Sleep, AKeyAlreadyWaitingEndsItBeforeAnyTimePasses) {
    FakeFrontEnd front_end;
    FrontEndInstalled installed(&front_end);
    key_push("w");
    sleep_seconds(5);
    EXPECT_TRUE(front_end.pumps.empty());
    EXPECT_TRUE(key_waiting());
}

}  // namespace
