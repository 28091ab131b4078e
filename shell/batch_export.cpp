#include "shell/batch_export.h"

#include <cstdio>
#include <string_view>

#include "document/model/document.h"
#include "document/model/print_settings.h"
#include "graph/plot_graph.h"
#include "platform/graphics_record.h"
#include "platform/machine.h"
#include "shell/batch_load.h"
#include "shell/frame/command_bar.h"

namespace {

constexpr int STATUS_WRITTEN = 0;
constexpr int STATUS_FAILED = 1;
constexpr int STATUS_USAGE = 2;

bool takeValue(const std::string& arg, std::string_view name, std::string& value) {
    if (!arg.starts_with(name) || arg.size() <= name.size() || arg[name.size()] != '=') return false;
    value = arg.substr(name.size() + 1);
    return true;
}

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "velna: %s\n", message.c_str());
    return status;
}

void takeArg(const std::string& arg, ExportOptions& options) {
    std::string value;
    if (takeValue(arg, "--export", value)) {
        options.path = value;
        const std::optional<PictureFormat> format = picture_format_for(value);
        if (value.empty()) {
            options.error = "missing file name: " + arg;
        } else if (!format) {
            options.error = "the picture's name must end in .png, .svg or .pdf: " + value;
        } else {
            options.format = *format;
        }
    } else if (takeValue(arg, "--scale", value)) {
        const bool digit =
            value.size() == 1 && value[0] >= '0' + PICTURE_MIN_SCALE && value[0] <= '0' + PICTURE_MAX_SCALE;
        if (!digit) options.error = "bad scale (1 to 8): " + arg;
        if (digit) options.scale = value[0] - '0';
    } else if (takeValue(arg, "--colours", value) || takeValue(arg, "--colors", value)) {
        if (value == "paper" || value == "screen") {
            options.paperColours = value == "paper";
        } else {
            options.error = "bad colours (paper or screen): " + arg;
        }
    } else if (arg.starts_with("--")) {
        options.error = arg + " cannot be used with --export";
    } else {
        options.programArgs.push_back(arg);
    }
}

}  // namespace

std::optional<ExportOptions> exportOptionsOf(const std::vector<std::string>& args) {
    bool asked = false;
    for (const std::string& arg : args) asked |= arg.starts_with("--export=") || arg == "--export";
    if (!asked) return std::nullopt;
    ExportOptions options;
    for (const std::string& arg : args) {
        if (arg == "--export") {
            options.error = "missing file name: --export";
        } else {
            takeArg(arg, options);
        }
        if (!options.error.empty()) break;
    }
    return options;
}

int runExport(const ExportOptions& options) {
    if (!options.error.empty()) return fail(STATUS_USAGE, options.error);
    PrintSettings printSettings;
    const BatchLoad load = loadForBatch(options.programArgs, printSettings);
    if (!load.loaded) return fail(load.badArguments ? STATUS_USAGE : STATUS_FAILED, load.error);
    // A PNG is made from the dots alone.
    gfx_keep_record(options.format != PictureFormat::Png);
    try {
        PlotGraph(doc);
    } catch (const ScriptEnded&) {
        return fail(STATUS_FAILED, "the graph could not be drawn without questions");
    } catch (const ProgramEnded&) {
        return fail(STATUS_FAILED, "the graph could not be drawn");
    }
    const PictureRequest request{options.format, options.scale, fullViewPalette(options.paperColours)};
    if (const std::string error = picture_write(options.path, request); !error.empty()) {
        return fail(STATUS_FAILED, error);
    }
    return STATUS_WRITTEN;
}
