#pragma once
// How a print job ended. Every sink reports its end in these terms, so the
// screens tell the user about a failed print in one way whatever the printer.

enum class PrintOutcome {
    Printed,     // every byte reached the printer, and it took them
    NotOpened,   // the printer could not be reached at all: nothing was sent
    Failed,      // the printer refused or lost part of the job
    Stopped,     // the user gave up the wait with ESC
    Unfinished,  // every byte was handed over but the printer did not end in time
};
