#include "platform/printer_wait.h"

#include <poll.h>
#include <time.h>

#include <cstdint>

#include "platform/keyboard.h"
#include "platform/machine.h"

namespace {

constexpr int CHECK_INTERVAL_MS = 10;
constexpr int QUIET_CHECK_INTERVAL_MS = 1;
// Short enough that a window does not look hung meanwhile.
constexpr int LINGER_QUIET_MS = 500;

// <chrono> cannot be compiled with the Shift-JIS execution character set,
// so the host's clock is read the C way.
int64_t monotonic_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int64_t machine_seconds() {
    FrontEnd* front_end = machine_front_end();
    return front_end != nullptr ? front_end->now_seconds() : 0;
}

void pause_briefly(int writable_fd, int interval_ms = CHECK_INTERVAL_MS) {
    pollfd descriptor{writable_fd, POLLOUT, 0};
    ::poll(&descriptor, writable_fd >= 0 ? 1 : 0, interval_ms);
}

}  // namespace

PrinterWaitEnd printer_wait_until(const std::function<bool()>& ready, int writable_fd, int quiet_ms) {
    const int64_t started_ms = monotonic_ms();
    const int64_t started_seconds = machine_seconds();
    while (monotonic_ms() - started_ms < quiet_ms) {
        if (ready()) return PrinterWaitEnd::Ready;
        pause_briefly(writable_fd, QUIET_CHECK_INTERVAL_MS);
    }
    for (;;) {
        if (ready()) return PrinterWaitEnd::Ready;
        // A headless run lets its scripted time pass in this poll, so the
        // machine clock is read after it.
        if (key_poll() == "\x1b") return PrinterWaitEnd::Escape;
        if (machine_seconds() - started_seconds >= PRINTER_WAIT_LIMIT_SECONDS ||
            monotonic_ms() - started_ms >= PRINTER_WAIT_LIMIT_SECONDS * 1000) {
            return PrinterWaitEnd::TimedOut;
        }
        pause_briefly(writable_fd);
    }
}

bool printer_linger(const std::function<bool()>& ready, int limit_ms) {
    const int64_t started_ms = monotonic_ms();
    for (;;) {
        if (ready()) return true;
        const int64_t elapsed_ms = monotonic_ms() - started_ms;
        if (elapsed_ms >= limit_ms) return false;
        if (elapsed_ms < LINGER_QUIET_MS) {
            pause_briefly(-1, QUIET_CHECK_INTERVAL_MS);
            continue;
        }
        key_poll();
        pause_briefly(-1);
    }
}
