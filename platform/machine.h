#pragma once
// The machine as a whole: resetting it, and the hooks through which a front
// end takes part whenever the program polls, waits or sleeps.

#include <signal.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/print_outcome.h"

enum class WaitKind {
    Poll,   // a key poll that returns at once
    Key,    // a blocking wait for a key
    Sleep,  // a timed sleep that a key ends early
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Called on every poll, wait and sleep. For Key and Sleep the front end
    // blocks until a key arrives or until the machine clock reaches
    // deadline_seconds (Sleep only); it advances its clock as it sees fit.
    virtual void pump(WaitKind kind, int64_t deadline_seconds) = 0;
    virtual int64_t now_seconds() = 0;
    virtual void on_beep() {}
    virtual void on_fep(bool /*on*/) {}
    virtual void on_print_job_start() {}
    // bytes: what the printer took before the job ended.
    virtual void on_print_job_end(PrintOutcome /*outcome*/, uint64_t /*bytes*/) {}
    // The desktop's clipboard as UTF-8. A front end without one leaves
    // these alone, and the machine keeps a clipboard of its own.
    virtual bool has_clipboard() const { return false; }
    virtual std::string clipboard_utf8() { return {}; }  // empty: no text
    virtual bool set_clipboard_utf8(const std::string& /*utf8*/) { return false; }
    // False for a front end under which no time passes, so that a sleep
    // ends at once.
    virtual bool lets_time_pass() const { return true; }
};

void machine_reset();
void machine_set_front_end(FrontEnd* front_end);
// The installed front end; nullptr when none is.
FrontEnd* machine_front_end();
// The front end the keyboard and clock talk to: the installed one, or the
// null front end, under which no key can ever arrive (a key wait ends the
// run as a used-up script does), sleeps end at once and the clock is the
// wall clock.
FrontEnd& machine_active_front_end();

// Thrown by a front end when no key can ever arrive during a key wait: the
// keys of a script are used up, or there is no front end at all.
struct ScriptEnded {
    int exit_status = 3;
};
// Thrown by program_end so that the front end can finish its run. A message
// is one line for stderr: why a run that failed ended.
struct ProgramEnded {
    int exit_status = 0;
    std::string message;
};
[[noreturn]] void program_end(int exit_status = 0, std::string message = {});

// Thrown at the next poll, wait or sleep once the run has been ended from
// outside (SIGTERM, SIGHUP, SIGINT), so that the program unwinds and its
// document can be kept.
struct ProgramInterrupted {
    int signal_number = 0;
};
// SIGTERM, SIGHUP and SIGINT end the run while one of these lives; the
// handlers before it come back afterwards, so a test that runs the program
// in-process keeps its own. A front end takes them before it opens its
// window, so that no signal finds the default action in between.
class EndingSignals {
public:
    EndingSignals();
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    static constexpr int ENDING_SIGNAL_COUNT = 3;
    std::array<struct sigaction, ENDING_SIGNAL_COUNT> previous_{};
};
// The handler's part: remembers the first signal. Safe in a signal handler.
void machine_interrupt(int signal_number);
// Throws ProgramInterrupted when the run has been ended from outside.
void machine_check_interrupt();
bool machine_interrupted();
// Becomes readable when the run is ended from outside, so that a front end
// can sleep in a wait of its own without looking at the time to notice:
// the read end of a pipe the handler writes a byte into; -1 when no pipe
// could be made. The reader drains it; what counts is machine_interrupted().
int machine_interrupt_fd();
void machine_interrupt_fd_drain();

// How the program keeps an unsaved document when its run is ended from
// outside: the host path of the copy it wrote, "" when there was nothing to
// keep; error says why a copy could not be written.
using RecoveryHook = std::string (*)(std::string& error);
void machine_set_recovery(RecoveryHook hook);
// Keeps the document through the hook and says so in one line on stderr;
// returns the exit status of a run ended by the signal, 128 + its number.
// For front ends that cannot unwind the program, such as one whose display
// went away, this is also the way out.
int machine_end_interrupted(int signal_number, const char* reason);

using ProgramEntry = void (*)();
// Runs program on the front end, on a machine just switched on, with
// SIGTERM, SIGHUP and SIGINT ending the run; returns the exit status: the
// program's own, 3 for a script used up, 128 + the signal number for a run
// ended from outside. The front end is removed however the run ends.
int run_with_front_end(FrontEnd& front_end, ProgramEntry program);
