#include "platform/entry/platform_options.h"

#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include "platform/window_module.h"

namespace {
// Digits at text[at, at + count) as a number; -1 when any is not a digit.
int digits_at(const std::string& text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool set_keys(const std::string& value, PlatformOptions& options) {
    options.keys = value;
    return true;
}
bool set_keys_file(const std::string& value, PlatformOptions& options) {
    options.keys_file = value;
    return true;
}
bool set_snap(const std::string& value, PlatformOptions& options) {
    options.snap_prefix = value;
    return true;
}
bool set_trace(const std::string& value, PlatformOptions& options) {
    options.trace_path = value;
    return true;
}
bool set_clipboard(const std::string& value, PlatformOptions& options) {
    options.clipboard_path = value;
    return true;
}
bool set_time(const std::string& value, PlatformOptions& options) {
    options.start_seconds = parse_local_time(value);
    return options.start_seconds.has_value();
}
bool set_scale(const std::string& value, PlatformOptions& options) {
    options.scale = parse_scale(value);
    return options.scale.has_value();
}
bool set_headless(const std::string&, PlatformOptions& options) {
    options.headless = true;
    return true;
}
bool set_help(const std::string&, PlatformOptions& options) {
    options.help = true;
    return true;
}
bool set_version(const std::string&, PlatformOptions& options) {
    options.version = true;
    return true;
}

// clang-format off
constexpr PlatformOptionRow OPTIONS[] = {
    {"--headless", "", "run without a window: keys from a script, snaps of the screen",
     false, "", set_headless},
    {"--keys", "SCRIPT", "key script typed into the run (see the README for its tokens)",
     true, "", set_keys},
    {"--keys-file", "FILE", "key script read from FILE, before --keys", true, "missing file name", set_keys_file},
    {"--snap", "PREFIX", "write snaps as PREFIXNAME.txt, .attr.txt and .png",
     true, "missing file name", set_snap},
    {"--time", "YYYY-MM-DDTHH:MM:SS", "local time the run's clock starts at (default: now)",
     true, "bad time (YYYY-MM-DDTHH:MM:SS)", set_time},
    {"--trace", "FILE", "write a line per beep, FEP switch, print job and window focus to FILE",
     false, "missing file name", set_trace},
    {"--clipboard", "FILE", "the desktop's clipboard in FILE: read at the start, written at the end",
     true, "missing file name", set_clipboard},
    {"--scale", "N", "window scale 1 to 8 (also VELNA_SCALE; default: largest that fits)",
     false, "bad scale (1 to 8)", set_scale},
    {"--help", "", "print this help and exit", false, "", set_help},
    {"--version", "", "print the version and exit", false, "", set_version},
};
// clang-format on

// Fills one option from arg; false when arg is no platform option we know.
bool apply_option(const std::string& arg, PlatformOptions& options) {
    for (const PlatformOptionRow& option_row : OPTIONS) {
        if (arg.compare(0, option_row.name.size(), option_row.name) != 0) continue;
        const std::string_view rest = std::string_view(arg).substr(option_row.name.size());
        if (option_row.value.empty()) {
            if (!rest.empty()) continue;
            option_row.apply("", options);
            return true;
        }
        if (rest.empty() || rest[0] != '=') continue;
        const std::string value(rest.substr(1));
        // A name that must be given is missing; a value that must be read
        // did not read.
        const bool names_a_file = option_row.value == "FILE" || option_row.value == "PREFIX";
        if ((names_a_file && value.empty()) || !option_row.apply(value, options)) {
            options.error = std::string(option_row.value_error) + ": " + arg;
        }
        return true;
    }
    return false;
}

bool uses_headless_options(const PlatformOptions& options) {
    return options.keys || options.keys_file || !options.snap_prefix.empty() || options.start_seconds ||
           !options.clipboard_path.empty();
}

// "--keys, --keys-file, --snap, --time and --clipboard need --headless".
std::string headless_only_message() {
    std::vector<std::string_view> names;
    for (const PlatformOptionRow& option_row : OPTIONS) {
        if (option_row.headless_only) names.push_back(option_row.name);
    }
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text + " need --headless";
}
}  // namespace

PlatformOptions parse_platform_options(const std::vector<std::string>& args) {
    PlatformOptions options;
    for (const std::string& arg : args) {
        if (!arg.starts_with("--")) {
            options.program_args.push_back(arg);
        } else if (!apply_option(arg, options)) {
            options.error = "unknown platform option: " + arg;
        }
        if (!options.error.empty()) {
            return options;
        }
    }
    if (!options.headless && uses_headless_options(options)) {
        options.error = headless_only_message();
    }
    return options;
}

std::span<const PlatformOptionRow> platform_option_rows() {
    return OPTIONS;
}

std::optional<int64_t> parse_local_time(const std::string& text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const int year = digits_at(text, 0, 4), month = digits_at(text, 5, 2), day = digits_at(text, 8, 2);
    const int hour = digits_at(text, 11, 2), minute = digits_at(text, 14, 2), second = digits_at(text, 17, 2);
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    // mktime moves 31 April to 1 May and a time skipped by daylight saving
    // to another hour; either way the text named no real local time.
    if (seconds == static_cast<std::time_t>(-1) || parts.tm_mday != day || parts.tm_hour != hour ||
        parts.tm_min != minute) {
        return std::nullopt;
    }
    return static_cast<int64_t>(seconds);
}

std::optional<int> parse_scale(const std::string& text) {
    if (text.empty() || text.size() > 1) {
        return std::nullopt;
    }
    const int scale = digits_at(text, 0, 1);
    if (scale < 1 || scale > MAX_WINDOW_SCALE) {
        return std::nullopt;
    }
    return scale;
}
