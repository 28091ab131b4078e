#pragma once
// The options that belong to the platform: every argument beginning with
// "--". The rest is the program's own command line.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct PlatformOptions {
    bool headless = false;
    std::optional<std::string> keys;       // --keys=SCRIPT
    std::optional<std::string> keys_file;  // --keys-file=FILE
    std::string snap_prefix;               // --snap=PREFIX
    std::optional<int64_t> start_seconds;  // --time=YYYY-MM-DDTHH:MM:SS
    std::string trace_path;                // --trace=FILE
    std::string clipboard_path;            // --clipboard=FILE
    std::optional<int> scale;              // --scale=N
    bool help = false;                     // --help
    bool version = false;                  // --version
    std::vector<std::string> program_args;
    std::string error;  // empty when every platform option was understood
};

PlatformOptions parse_platform_options(const std::vector<std::string>& args);

// One option of the platform, as the parser takes it and --help shows it. A
// new option is one more row of the table.
struct PlatformOptionRow {
    std::string_view name;         // "--keys"
    std::string_view value;        // what follows "=": "SCRIPT"; empty for a flag
    std::string_view help;         // one line in English
    bool headless_only = false;    // meaningless in a window, so refused there
    std::string_view value_error;  // the start of the message for a value that does not read
    // Takes the value into the options; false when it does not read.
    bool (*apply)(const std::string& value, PlatformOptions& options) = nullptr;
};
std::span<const PlatformOptionRow> platform_option_rows();

// Local time "YYYY-MM-DDTHH:MM:SS" as seconds since the epoch; nothing for
// text that is not such a time or names a time that does not exist.
std::optional<int64_t> parse_local_time(const std::string& text);
// A window scale factor "1" to "8".
std::optional<int> parse_scale(const std::string& text);
