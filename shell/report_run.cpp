#include "shell/report_run.h"

#include <cstdio>

#include "analysis/fit_report.h"
#include "document/model/document.h"
#include "document/model/print_settings.h"
#include "shell/batch_load.h"

namespace {

int complain(const std::string& message, int status) {
    std::fprintf(stderr, "velna: %s\n", message.c_str());
    return status;
}

}  // namespace

std::optional<int> runReportIfAsked(const std::vector<std::string>& args) {
    std::optional<ReportFormat> format;
    std::vector<std::string> programArgs;
    std::string otherPlatformOption;
    for (const std::string& arg : args) {
        if (arg == "--report" || arg == "--report=tsv") {
            format = ReportFormat::Tsv;
        } else if (arg == "--report=json") {
            format = ReportFormat::Json;
        } else if (arg.starts_with("--report=")) {
            return complain("bad report format (tsv or json): " + arg, 2);
        } else if (arg.starts_with("--")) {
            otherPlatformOption = arg;
        } else {
            programArgs.push_back(arg);
        }
    }
    if (!format) return std::nullopt;
    if (!otherPlatformOption.empty()) {
        return complain("--report goes with no other platform option: " + otherPlatformOption, 2);
    }
    int files = 0;
    for (const std::string& arg : programArgs) files += arg.starts_with("-") ? 0 : 1;
    if (files != 1) return complain("--report reads exactly one file: velna --report[=tsv|json] FILE", 2);
    PrintSettings printSettings;
    const BatchLoad load = loadForBatch(programArgs, printSettings);
    // A wrong command line is a usage error here as for --export.
    if (!load.loaded) return complain(load.error, load.badArguments ? 2 : 1);
    const std::string text = fitReport(doc, *format);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        return complain("the report cannot be written", 1);
    }
    return 0;
}
