#include "platform/entry/platform_options.h"

#include <cstdio>
#include <ctime>
#include <string_view>

#include "platform/sdl/sdl_front_end.h"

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

bool take_value(const std::string& arg, std::string_view name, std::string& value) {
    if (arg.size() <= name.size() || arg.compare(0, name.size(), name) != 0 || arg[name.size()] != '=') {
        return false;
    }
    value = arg.substr(name.size() + 1);
    return true;
}

// Fills one option from arg; false when arg is no platform option we know.
bool apply_option(const std::string& arg, PlatformOptions& options) {
    std::string value;
    if (arg == "--headless") {
        options.headless = true;
    } else if (take_value(arg, "--keys", value)) {
        options.keys = value;
    } else if (take_value(arg, "--keys-file", value)) {
        options.keys_file = value;
    } else if (take_value(arg, "--snap", value)) {
        options.snap_prefix = value;
    } else if (take_value(arg, "--trace", value)) {
        options.trace_path = value;
    } else if (take_value(arg, "--clipboard", value)) {
        options.clipboard_path = value;
    } else if (take_value(arg, "--time", value)) {
        options.start_seconds = parse_local_time(value);
        if (!options.start_seconds) {
            options.error = "bad time (YYYY-MM-DDTHH:MM:SS): " + arg;
        }
    } else if (take_value(arg, "--scale", value)) {
        options.scale = parse_scale(value);
        if (!options.scale) {
            options.error = "bad scale (1 to 8): " + arg;
        }
    } else {
        return false;
    }
    const bool names_a_file = arg.starts_with("--keys-file=") || arg.starts_with("--snap=") ||
                              arg.starts_with("--trace=") || arg.starts_with("--clipboard=");
    if (names_a_file && value.empty()) {
        options.error = "missing file name: " + arg;
    }
    return true;
}

bool uses_headless_options(const PlatformOptions& options) {
    return options.keys || options.keys_file || !options.snap_prefix.empty() || options.start_seconds ||
           !options.trace_path.empty() || !options.clipboard_path.empty();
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
        options.error = "--keys, --keys-file, --snap, --time, --trace and --clipboard need --headless";
    }
    return options;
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
