#pragma once
// The settings start-up gives the run: their defaults, the options that
// change them, and the directory of temporary files.

#include <string>

#include "document/model/print_settings.h"
#include "shell/option_parser.h"

// Puts the option settings into the document, the state and the print record.
void applyStartOptions(const StartOptions& options, PrintSettings& printSettings);

// Every setting start-up owns at its default, the options' ones included.
void setStartDefaults(PrintSettings& printSettings);

// The temporary directory as the program names it: TEMP, else TMP, with a
// "\" appended. A host path ("/tmp") becomes the DOS path of the drive that
// covers it; one that no drive covers counts as not set.
std::string startTempDir(const std::string& temp, const std::string& tmp);
