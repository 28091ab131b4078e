#pragma once
// velna --export=PATH [--scale=N] [--colours=paper|screen] FILE: the graph
// of FILE drawn as the draw mode draws it and written to PATH, without a
// window. The format follows PATH's extension (.png, .svg, .pdf); the
// colours are the paper view's unless screen is asked for; --scale sets the
// dots of the PNG per dot of the plane (1 to 8, default 2).

#include <optional>
#include <string>
#include <vector>

#include "platform/picture_export.h"

struct ExportOptions {
    std::string path;
    PictureFormat format = PictureFormat::Png;
    int scale = 2;
    bool paperColours = true;
    std::vector<std::string> programArgs;  // the program's options and FILE
    std::string error;                     // empty when the command line is right
};

// Nothing when args (without the program name) do not ask for an export.
std::optional<ExportOptions> exportOptionsOf(const std::vector<std::string>& args);

// Runs the export; the exit status: 0 written, 1 the file could not be read
// or the picture not written, 2 a wrong command line. Failures are one line
// on stderr.
int runExport(const ExportOptions& options);
