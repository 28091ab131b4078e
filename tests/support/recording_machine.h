#pragma once
// A machine for the in-process tests of screens: keys are handed to the
// program one by one when it waits for one, and at each hand-over and each
// sleep the test keeps a view of what the program was showing. Machines of
// the folders differ only in the views they keep.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/keyboard.h"
#include "platform/machine.h"

enum class KeyHandOver {
    AtWaits,  // a poll in passing (a field editor's first look) takes none
    AtPolls,  // a poll takes the next key too, as a typist ahead would
};

template <typename WaitView, typename SleepView = WaitView>
class RecordingMachine : public FrontEnd {
public:
    explicit RecordingMachine(KeyHandOver hand_over = KeyHandOver::AtWaits,
                              int64_t start_seconds = 1700000000)
        : now(start_seconds), hand_over_(hand_over) {}

    void pump(WaitKind kind, int64_t deadline_seconds) override {
        if (kind == WaitKind::Sleep) {
            sleeps.push_back(sleepView());
            // A key that is waiting ends the sleep at once.
            if (!key_waiting()) now = std::max(now, deadline_seconds);
            return;
        }
        if (key_waiting()) return;
        if (kind != WaitKind::Key && hand_over_ == KeyHandOver::AtWaits) return;
        if (keys.empty()) {
            if (kind == WaitKind::Key) throw ScriptEnded{};
            return;
        }
        waits.push_back(waitView());
        key_push(keys.front());
        keys.pop_front();
    }
    int64_t now_seconds() override { return now; }
    void on_beep() override { ++beeps; }
    void on_fep(bool on) override { fepSwitches.push_back(on); }

    // Back to the state of a new machine, for table tests that run each
    // case afresh.
    void clear() {
        keys.clear();
        waits.clear();
        sleeps.clear();
        fepSwitches.clear();
        beeps = 0;
    }

    std::deque<Key> keys;
    std::vector<WaitView> waits;    // one for each key handed over
    std::vector<SleepView> sleeps;  // one for each sleep, timed messages among them
    std::vector<bool> fepSwitches;
    int beeps = 0;
    int64_t now = 0;

protected:
    virtual WaitView waitView() const = 0;
    virtual SleepView sleepView() const = 0;

private:
    KeyHandOver hand_over_ = KeyHandOver::AtWaits;
};
