#pragma once
// The entry of a program on the platform: the front end is chosen by the
// command line, which also asks for the help and the version.

#include <span>
#include <string_view>

#include "platform/machine.h"

// One line of --help about an option of the program itself.
struct ProgramOptionHelp {
    std::string_view option;   // "-GW[n1n2n3]"
    std::string_view meaning;  // in English, with the default
};

struct ProgramDescription {
    ProgramEntry run = nullptr;
    std::string_view version;                    // printed by --version
    std::span<const ProgramOptionHelp> options;  // listed by --help after the platform's
    std::string_view file_help;                  // the file argument's line of --help
};

// Returns the process exit status: 0 after --help or --version, 2 for an
// option the platform does not take, otherwise the run's.
int platform_main(int argc, char** argv, const ProgramDescription& program);
// A program without options of its own or a version.
int platform_main(int argc, char** argv, ProgramEntry program);

// The text of --help.
std::string platform_help_text(const ProgramDescription& program);
