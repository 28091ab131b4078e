#pragma once

#include "platform/entry/platform_options.h"
#include "platform/machine.h"

// Runs program on the headless front end; returns the exit status: the
// program's own, 3 when the keys ran out, 2 when the run could not be set up
// or a snap or trace line could not be written.
int run_headless(ProgramEntry program, const PlatformOptions& options);

// Runs program to its end; the status it ended with, 3 for a script that ran
// out of keys.
int run_program(ProgramEntry program);
