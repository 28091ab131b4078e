#pragma once
// velna --report[=tsv|json] FILE: the fits and statistics of a data file on
// stdout, without a window and without a question.

#include <optional>
#include <string>
#include <vector>

// args are the command line without the program's name. Without --report
// the result is empty and the program runs as usual; with it, the exit
// status: 0 with the report written, 1 when the file cannot be read, 2 for
// a command line that asks for no report the program can give. Errors are
// one line on stderr.
std::optional<int> runReportIfAsked(const std::vector<std::string>& args);
