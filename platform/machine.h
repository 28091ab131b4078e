#pragma once
// The machine as a whole: resetting it, and the hooks through which a front
// end takes part whenever the program polls, waits or sleeps.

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
};

void machine_reset();
void machine_set_front_end(FrontEnd* front_end);
FrontEnd* machine_front_end();

// Thrown to end a scripted run when the keys are used up during a key wait.
struct ScriptEnded {
    int exit_status = 3;
};
// Thrown by program_end so that the front end can finish its run.
struct ProgramEnded {
    int exit_status = 0;
};
[[noreturn]] void program_end(int exit_status = 0);

// Starts the front end chosen by argv and runs program on it; returns the
// process exit status.
using ProgramEntry = void (*)();
int platform_main(int argc, char** argv, ProgramEntry program);
