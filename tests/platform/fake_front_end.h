#pragma once
// A front end whose clock and keys the test drives by hand.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/machine.h"

class FakeFrontEnd : public FrontEnd {
public:
    void pump(WaitKind kind, int64_t deadline_seconds) override {
        pumps.push_back(kind);
        deadlines.push_back(deadline_seconds);
        if (on_pump) {
            on_pump(kind, deadline_seconds);
        }
    }
    int64_t now_seconds() override { return now; }
    void on_beep() override { ++beeps; }

    int64_t now = 0;
    int beeps = 0;
    std::vector<WaitKind> pumps;
    std::vector<int64_t> deadlines;
    std::function<void(WaitKind, int64_t)> on_pump;
};

// Installs the fake for one test and leaves a clean machine behind.
class FrontEndInstalled {
public:
    explicit FrontEndInstalled(FrontEnd* front_end) {
        machine_set_front_end(front_end);
        machine_reset();
    }
    ~FrontEndInstalled() {
        machine_set_front_end(nullptr);
        machine_reset();
    }
    FrontEndInstalled(const FrontEndInstalled&) = delete;
    FrontEndInstalled& operator=(const FrontEndInstalled&) = delete;
};
