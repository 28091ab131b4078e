/*
 * Writes each event as one flushed line and never clears the failure flag once it is set, so a
 * caller can ask just once, after the run.
 */
#include "platform/trace_log.h"

namespace {
const char* print_outcome_word(PrintOutcome outcome) {
    switch (outcome) {
        case PrintOutcome::Printed:
            return "end";
        // Both cases share a word, so the trace does not tell them apart.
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
}  // namespace

void TraceLog::line(const std::string& text) {
    if (file_ == nullptr) {
        return;
    }
    if (std::fprintf(file_, "%s\n", text.c_str()) < 0 || std::fflush(file_) != 0) {
        failed_ = true;
    }
}

void TraceLog::print_end(PrintOutcome outcome, uint64_t bytes) {
    line(std::string("print ") + print_outcome_word(outcome) + " " + std::to_string(bytes));
}
