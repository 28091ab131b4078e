#pragma once
// The settings start-up gives the run: their defaults and the options that
// change them.

#include "document/model/print_settings.h"
#include "shell/option_parser.h"

// Puts the option settings into the document, the state and the print record.
void applyStartOptions(const StartOptions& options, PrintSettings& printSettings);

// Every setting start-up owns at its default, the options' ones included.
void setStartDefaults(PrintSettings& printSettings);
