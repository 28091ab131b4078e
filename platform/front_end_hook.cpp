#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/machine.h"

namespace {

// The front end of a machine nobody sits at: in-process tests and runs
// without a keyboard. Nothing can be typed, so a key wait ends the run.
class NullFrontEnd final : public FrontEnd {
public:
    void pump(WaitKind kind, int64_t /*deadline_seconds*/) override {
        if (kind == WaitKind::Key) throw ScriptEnded{};
    }
    int64_t now_seconds() override { return static_cast<int64_t>(std::time(nullptr)); }
    bool lets_time_pass() const override { return false; }
};

NullFrontEnd g_null_front_end;
// The front end that carries out waits, beeps, the FEP switch and print jobs.
FrontEnd* g_front_end = nullptr;
RecoveryHook g_recovery = nullptr;

// Set by the signal handler only; read between the program's steps.
volatile sig_atomic_t g_interrupt_signal = 0;

// The pipe through which the handler wakes a front end that sleeps in a
// wait of its own. It lives as long as the process: a handler that runs
// while it is being closed could otherwise write into a descriptor that
// has been reused.
volatile sig_atomic_t g_wake_read_fd = -1;
volatile sig_atomic_t g_wake_write_fd = -1;

void open_wake_pipe() {
    if (g_wake_read_fd >= 0) return;
    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    g_wake_write_fd = fds[1];
    g_wake_read_fd = fds[0];
}

constexpr std::array<int, 3> ENDING_SIGNALS = {SIGTERM, SIGHUP, SIGINT};

extern "C" void on_ending_signal(int signal_number) {
    machine_interrupt(signal_number);
}

const char* signal_name(int signal_number) {
    switch (signal_number) {
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        case SIGINT:
            return "SIGINT";
        default:
            return "a signal";
    }
}

// The machine must not keep a pointer to a front end that is gone, however
// the program leaves.
class InstalledFrontEnd {
public:
    explicit InstalledFrontEnd(FrontEnd& front_end) { machine_set_front_end(&front_end); }
    ~InstalledFrontEnd() { machine_set_front_end(nullptr); }
    InstalledFrontEnd(const InstalledFrontEnd&) = delete;
    InstalledFrontEnd& operator=(const InstalledFrontEnd&) = delete;
};

int g_signal_depth = 0;

}  // namespace

EndingSignals::EndingSignals() {
    open_wake_pipe();
    // A signal that came while an outer holder was in place still counts.
    if (g_signal_depth++ == 0) {
        g_interrupt_signal = 0;
        // Bytes of a signal of an earlier run would wake this one for nothing.
        machine_interrupt_fd_drain();
    }
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking call returns, so the run notices soon.
    action.sa_flags = 0;
    for (size_t i = 0; i < ENDING_SIGNALS.size(); ++i) sigaction(ENDING_SIGNALS[i], &action, &previous_[i]);
}

EndingSignals::~EndingSignals() {
    for (size_t i = 0; i < ENDING_SIGNALS.size(); ++i) sigaction(ENDING_SIGNALS[i], &previous_[i], nullptr);
    --g_signal_depth;
}

void machine_set_front_end(FrontEnd* front_end) {
    g_front_end = front_end;
}
FrontEnd* machine_front_end() {
    return g_front_end;
}
FrontEnd& machine_active_front_end() {
    return g_front_end != nullptr ? *g_front_end : g_null_front_end;
}

void program_end(int exit_status, std::string message) {
    throw ProgramEnded{exit_status, std::move(message)};
}

void machine_interrupt(int signal_number) {
    if (g_interrupt_signal == 0) g_interrupt_signal = signal_number;
    // write() is safe in a handler; a full pipe already holds a wake-up.
    if (const int fd = g_wake_write_fd; fd >= 0) {
        const int saved_errno = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
        errno = saved_errno;
    }
}

int machine_interrupt_fd() {
    open_wake_pipe();
    return g_wake_read_fd;
}

void machine_interrupt_fd_drain() {
    char bytes[64];
    while (g_wake_read_fd >= 0 && read(g_wake_read_fd, bytes, sizeof bytes) > 0) {
    }
}

bool machine_interrupted() {
    return g_interrupt_signal != 0;
}

void machine_check_interrupt() {
    if (g_interrupt_signal != 0) throw ProgramInterrupted{g_interrupt_signal};
}

void machine_set_recovery(RecoveryHook hook) {
    g_recovery = hook;
}

int machine_end_interrupted(int signal_number, const char* reason) {
    std::string error;
    const std::string copy = g_recovery != nullptr ? g_recovery(error) : std::string();
    if (!copy.empty()) {
        std::fprintf(stderr, "velna: %s; the unsaved document is kept in %s\n", reason, copy.c_str());
    } else if (!error.empty()) {
        std::fprintf(stderr, "velna: %s; the unsaved document could not be kept (%s)\n", reason,
                     error.c_str());
    }
    return 128 + signal_number;
}

int run_with_front_end(FrontEnd& front_end, ProgramEntry program) {
    InstalledFrontEnd installed(front_end);
    EndingSignals signals;
    machine_reset();
    try {
        program();
    } catch (const ProgramEnded& ended) {
        if (!ended.message.empty()) std::fprintf(stderr, "velna: %s\n", ended.message.c_str());
        return ended.exit_status;
    } catch (const ScriptEnded& ended) {
        return ended.exit_status;
    } catch (const ProgramInterrupted& interrupted) {
        const std::string reason = std::string("ended by ") + signal_name(interrupted.signal_number);
        return machine_end_interrupted(interrupted.signal_number, reason.c_str());
    }
    return 0;
}
