#pragma once

#include "platform/entry/platform_options.h"
#include "platform/machine.h"

// Runs program on the headless front end; returns the exit status: the
// program's own, 3 when the keys ran out, 128 + the signal for a run ended
// from outside, 2 when the run could not be set up or a snap or trace line
// could not be written.
int run_headless(ProgramEntry program, const PlatformOptions& options);
