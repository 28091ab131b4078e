#pragma once
// Loading a document for a run that has nobody at the keyboard and no
// window: an export or a report named on the command line. The file is read
// as the program would read a file named at start, text files go through
// the conversion with its first values, and the calculation the load leaves
// owing is worked off, so the document is ready to be drawn or listed.
//
// Nothing is asked and nothing appears on a screen; a failure comes back as
// a one-line English message for the caller to put on stderr.

#include <string>
#include <vector>

#include "document/model/print_settings.h"

struct BatchLoad {
    bool loaded = false;
    std::string error;          // UTF-8, no line end; empty when loaded
    bool badArguments = false;  // the arguments were wrong, not the file
};

// programArgs are the arguments that are no platform options: the program's
// own options ("-B3", "-L", ...), which are taken after those of VELNA, and
// exactly one host path of the file to read. The machine is reset first and
// runs without a front end. printSettings gets the start-up defaults and the
// options' printer.
BatchLoad loadForBatch(const std::vector<std::string>& programArgs, PrintSettings& printSettings);

// The English words for a failure to read a data file.
std::string batchLoadErrorText(int dosErrorNumber);
