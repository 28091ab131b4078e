#include "platform/entry/run_headless.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/headless/headless_front_end.h"

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TraceFile = std::unique_ptr<std::FILE, FileCloser>;

bool fail(const std::string& message) {
    std::fprintf(stderr, "velna: %s\n", message.c_str());
    return false;
}

// The file's script comes first, then that of --keys, so a shared file of
// keys can be followed by the keys of one run.
bool read_script(const PlatformOptions& options, std::string& script) {
    if (options.keys_file) {
        std::ifstream in(*options.keys_file, std::ios::binary);
        if (!in) {
            return fail("cannot read the key file " + *options.keys_file);
        }
        std::ostringstream text;
        text << in.rdbuf();
        script = text.str() + "\n";
    }
    if (options.keys) {
        script += *options.keys;
    }
    return true;
}

bool set_up(const PlatformOptions& options, HeadlessSetup& setup, TraceFile& trace) {
    std::string script;
    if (!read_script(options, script)) {
        return false;
    }
    KeyScript parsed = parse_key_script(script);
    if (!parsed.error.empty()) {
        return fail("key script: " + parsed.error);
    }
    if (!options.trace_path.empty()) {
        trace.reset(std::fopen(options.trace_path.c_str(), "w"));
        if (!trace) {
            return fail("cannot write the trace " + options.trace_path);
        }
    }
    setup.tokens = std::move(parsed.tokens);
    setup.snap_prefix = options.snap_prefix;
    setup.start_seconds = options.start_seconds.value_or(static_cast<int64_t>(std::time(nullptr)));
    setup.trace = trace.get();
    // A clipboard file that does not exist yet is an empty clipboard.
    if (!options.clipboard_path.empty()) {
        std::ifstream in(options.clipboard_path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        setup.clipboard_utf8 = text.str();
    }
    return true;
}

// The clipboard as the run left it, for the script to read.
bool write_clipboard(const std::string& path, const std::string& utf8) {
    if (path.empty()) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << utf8;
    return out ? true : fail("cannot write the clipboard " + path);
}
}  // namespace

int run_headless(ProgramEntry program, const PlatformOptions& options) {
    HeadlessSetup setup;
    TraceFile trace;
    if (!set_up(options, setup, trace)) {
        return 2;
    }
    HeadlessFrontEnd front_end(std::move(setup));
    const int status = run_with_front_end(front_end, program);
    front_end.snap("end");
    const bool clipboard_written = write_clipboard(options.clipboard_path, front_end.clipboard_utf8());
    return front_end.failed() || !clipboard_written ? 2 : status;
}
