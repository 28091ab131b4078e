#pragma once
// The run's events as lines of a file, for the scripts and tests that drive
// the program: one line per beep, FEP switch, print job and, in a window,
// focus. Each line is flushed at once, so a run that dies leaves its events.

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/print_outcome.h"

class TraceLog {
public:
    // file: not owned; nullptr writes nothing.
    explicit TraceLog(std::FILE* file = nullptr) : file_(file) {}

    void line(const std::string& text);
    void beep() { line("beep"); }
    void fep(bool on) { line(on ? "fep on" : "fep off"); }
    void print_start() { line("print start"); }
    void print_end(PrintOutcome outcome, uint64_t bytes);
    // A line could not be written.
    bool failed() const { return failed_; }

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};
