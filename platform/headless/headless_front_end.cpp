/*
 * Plays a list of script tokens to the program on a clock of its own, which moves only in
 * pass_time(). Each pump() works through tokens until a key is pushed, a minute begins, a sleep
 * reaches its deadline or the script runs out. The unspent part of a wait stays in
 * wait_left_seconds_ and is used up before the next token is read, so a wait can stretch over
 * several calls.
 */
#include "platform/headless/headless_front_end.h"

#include <errno.h>
#include <poll.h>
#include <time.h>

#include <algorithm>
#include <utility>

#include "platform/headless/snap.h"
#include "platform/keyboard.h"

namespace {
// The result is strictly later than the argument: 120 gives 180. Division truncates toward zero,
// so negative times are rounded down by hand: -1 falls in minute -1 and gives 0, -61 gives -60.
int64_t next_minute_seconds(int64_t seconds) {
    const int64_t minute = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
    return (minute + 1) * 60;
}
}  // namespace

HeadlessFrontEnd::HeadlessFrontEnd(HeadlessSetup setup)
    : setup_(std::move(setup)), now_seconds_(setup_.start_seconds), trace_(setup_.trace) {}

bool HeadlessFrontEnd::pass_time(int64_t limit_seconds) {
    const int64_t boundary = next_minute_seconds(now_seconds_);
    // Stops at the minute even when more is allowed: at 50 with a limit of 30 the clock goes to
    // 60, and 20 seconds of the wait remain.
    const int64_t step = std::min(limit_seconds, boundary - now_seconds_);
    if (step <= 0) {
        return false;
    }
    now_seconds_ += step;
    wait_left_seconds_ = std::max<int64_t>(0, wait_left_seconds_ - step);
    return now_seconds_ == boundary;
}

void HeadlessFrontEnd::pump(WaitKind kind, int64_t deadline_seconds) {
    // A person types the next key only after the program took the last one.
    if (key_waiting()) {
        return;
    }
    const bool sleeping = kind == WaitKind::Sleep;
    for (;;) {
        if (sleeping && now_seconds_ >= deadline_seconds) {
            return;
        }
        if (wait_left_seconds_ > 0) {
            const int64_t limit =
                sleeping ? std::min(wait_left_seconds_, deadline_seconds - now_seconds_) : wait_left_seconds_;
            if (pass_time(limit)) {
                return;
            }
            continue;
        }
        if (next_token_ >= setup_.tokens.size()) {
            // Only a wait for a key ends the run here; other kinds of wait return and let the
            // program go on.
            if (kind == WaitKind::Key) {
                throw ScriptEnded{};
            }
            // With nothing left to type, a sleep simply runs its time out.
            if (sleeping) {
                // Goes no further than the next minute, so a longer sleep takes several calls.
                pass_time(deadline_seconds - now_seconds_);
            }
            return;
        }
        // The index moves on before the token is acted on, so the next call does not play it
        // again.
        const ScriptToken& token = setup_.tokens[next_token_++];
        switch (token.kind) {
            case ScriptTokenKind::Key:
                key_push(token.key);
                return;
            case ScriptTokenKind::Wait:
                // The loop spends the wait in this same call; a wait of 0 goes straight on to the
                // next token.
                wait_left_seconds_ = token.wait_seconds;
                break;
            case ScriptTokenKind::Snap:
                snap(token.snap_name);
                break;
            case ScriptTokenKind::Hold:
                hold_until_interrupted();
                return;
        }
    }
}

void HeadlessFrontEnd::hold_until_interrupted() {
    // The handler's pipe wakes the wait; a signal that came just before it
    // has left its byte there already, so none is missed.
    const int fd = machine_interrupt_fd();
    while (!machine_interrupted()) {
        pollfd ready{fd, POLLIN, 0};
        // Without a usable descriptor the loop sleeps 20 ms between looks at the flag instead of
        // spinning.
        if (fd < 0 || (poll(&ready, 1, -1) < 0 && errno != EINTR)) {
            const timespec step{0, 20 * 1000 * 1000};
            nanosleep(&step, nullptr);
        }
        // An unread byte would make every later poll return at once. The flag, not the byte, ends
        // the loop.
        machine_interrupt_fd_drain();
    }
}

void HeadlessFrontEnd::snap(const std::string& name) {
    if (setup_.snap_prefix.empty()) {
        return;
    }
    std::string error;
    if (!snap_write(setup_.snap_prefix + name, error)) {
        std::fprintf(stderr, "velna: %s\n", error.c_str());
        failed_ = true;
    }
}

void HeadlessFrontEnd::on_beep() {
    trace_.beep();
}

void HeadlessFrontEnd::on_fep(bool on) {
    trace_.fep(on);
}

void HeadlessFrontEnd::on_print_job_start() {
    trace_.print_start();
}

void HeadlessFrontEnd::on_print_job_end(PrintOutcome outcome, uint64_t bytes) {
    trace_.print_end(outcome, bytes);
}
