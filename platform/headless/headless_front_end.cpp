#include "platform/headless/headless_front_end.h"

#include <time.h>

#include <algorithm>
#include <utility>

#include "platform/headless/snap.h"
#include "platform/keyboard.h"

namespace {
std::string print_outcome_word(PrintOutcome outcome) {
    switch (outcome) {
        case PrintOutcome::Printed:
            return "end";
        case PrintOutcome::NotOpened:
        case PrintOutcome::Failed:
            return "failed";
        case PrintOutcome::Stopped:
            return "stopped";
        case PrintOutcome::Unfinished:
            return "unfinished";
    }
    return "end";
}

int64_t next_minute_seconds(int64_t seconds) {
    const int64_t minute = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
    return (minute + 1) * 60;
}
}  // namespace

HeadlessFrontEnd::HeadlessFrontEnd(HeadlessSetup setup)
    : setup_(std::move(setup)), now_seconds_(setup_.start_seconds) {}

bool HeadlessFrontEnd::pass_time(int64_t limit_seconds) {
    const int64_t boundary = next_minute_seconds(now_seconds_);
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
            if (kind == WaitKind::Key) {
                throw ScriptEnded{};
            }
            // With nothing left to type, a sleep simply runs its time out.
            if (sleeping) {
                pass_time(deadline_seconds - now_seconds_);
            }
            return;
        }
        const ScriptToken& token = setup_.tokens[next_token_++];
        switch (token.kind) {
            case ScriptTokenKind::Key:
                key_push(token.key);
                return;
            case ScriptTokenKind::Wait:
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
    // A short sleep, not pause(): a signal that came just before the wait
    // would leave pause() waiting for one more.
    const timespec step{0, 20 * 1000 * 1000};
    while (!machine_interrupted()) nanosleep(&step, nullptr);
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

void HeadlessFrontEnd::trace(const std::string& line) {
    if (setup_.trace == nullptr) {
        return;
    }
    // Flushed at once so that a run that dies still leaves its events.
    if (std::fprintf(setup_.trace, "%s\n", line.c_str()) < 0 || std::fflush(setup_.trace) != 0) {
        failed_ = true;
    }
}

void HeadlessFrontEnd::on_beep() {
    trace("beep");
}

void HeadlessFrontEnd::on_fep(bool on) {
    trace(on ? "fep on" : "fep off");
}

void HeadlessFrontEnd::on_print_job_start() {
    trace("print start");
}

void HeadlessFrontEnd::on_print_job_end(PrintOutcome outcome, uint64_t bytes) {
    trace("print " + print_outcome_word(outcome) + " " + std::to_string(bytes));
}
