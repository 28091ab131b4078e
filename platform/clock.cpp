#include "platform/clock.h"

#include <cstdio>
#include <ctime>

#include "platform/machine.h"

namespace {
enum class ClockState { Disabled, Enabled, Suspended };

struct Clock {
    MinuteHandler handler = nullptr;
    ClockState state = ClockState::Disabled;
    int64_t last_minute = 0;
    bool in_handler = false;
};
Clock g_clock;

int64_t floor_minute(int64_t seconds) {
    return seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
}

int64_t current_minute() {
    return floor_minute(clock_now_seconds());
}

std::tm local_now() {
    const std::time_t now = static_cast<std::time_t>(clock_now_seconds());
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

// A handler that polls the keyboard itself must not start itself again, and
// an exception that ends the run from inside it must not leave it locked out.
struct HandlerGuard {
    HandlerGuard() { g_clock.in_handler = true; }
    ~HandlerGuard() { g_clock.in_handler = false; }
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;
};
}  // namespace

void clock_every_minute(MinuteHandler handler) {
    g_clock.handler = handler;
}

void clock_enable() {
    // Minutes that went by while the event was off are not owed to anyone.
    if (g_clock.state == ClockState::Disabled) {
        g_clock.last_minute = current_minute();
    }
    g_clock.state = ClockState::Enabled;
}

void clock_disable() {
    g_clock.state = ClockState::Disabled;
}

void clock_suspend() {
    if (g_clock.state == ClockState::Disabled) {
        g_clock.last_minute = current_minute();
    }
    g_clock.state = ClockState::Suspended;
}

void clock_deliver_due() {
    if (g_clock.in_handler) {
        return;
    }
    const int64_t minute = current_minute();
    switch (g_clock.state) {
        case ClockState::Disabled:
            g_clock.last_minute = minute;
            return;
        case ClockState::Suspended:
            // The minute last seen stays put, so the change is still there
            // to deliver once the event is enabled again.
            return;
        case ClockState::Enabled:
            break;
    }
    if (minute == g_clock.last_minute) {
        return;
    }
    g_clock.last_minute = minute;
    if (g_clock.handler != nullptr) {
        HandlerGuard guard;
        g_clock.handler();
    }
}

void clock_reset() {
    g_clock = Clock{};
}

std::string system_time_text() {
    const std::tm parts = local_now();
    char text[48] = {};
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::string system_date_text() {
    const std::tm parts = local_now();
    char text[48] = {};
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

int64_t clock_now_seconds() {
    return machine_active_front_end().now_seconds();
}

void beep() {
    machine_active_front_end().on_beep();
}
