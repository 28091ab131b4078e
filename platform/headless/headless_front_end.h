#pragma once
// The front end of scripted runs: keys come from a key script, time passes
// only when the script or the program's own sleeps let it, and the screen is
// kept as snap files.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/machine.h"
#include "platform/trace_log.h"

struct HeadlessSetup {
    std::vector<ScriptToken> tokens;
    std::string snap_prefix;  // empty: no snaps are written
    int64_t start_seconds = 0;
    std::FILE* trace = nullptr;  // not owned; nullptr: no trace
    std::string clipboard_utf8;  // the clipboard's text when the run starts
};

class HeadlessFrontEnd final : public FrontEnd {
public:
    explicit HeadlessFrontEnd(HeadlessSetup setup);

    void pump(WaitKind kind, int64_t deadline_seconds) override;
    int64_t now_seconds() override { return now_seconds_; }
    void on_beep() override;
    void on_fep(bool on) override;
    void on_print_job_start() override;
    void on_print_job_end(PrintOutcome outcome, uint64_t bytes) override;
    bool has_clipboard() const override { return true; }
    std::string clipboard_utf8() override { return setup_.clipboard_utf8; }
    bool set_clipboard_utf8(const std::string& utf8) override {
        setup_.clipboard_utf8 = utf8;
        return true;
    }

    // Writes the snap NAME beside the prefix; a failure is reported on
    // stderr and remembered.
    void snap(const std::string& name);
    bool failed() const { return failed_ || trace_.failed(); }

private:
    // Lets up to limit_seconds of a WAIT pass; true when a new minute began,
    // so that the minute event comes before the tokens that follow.
    bool pass_time(int64_t limit_seconds);
    void hold_until_interrupted();

    HeadlessSetup setup_;
    size_t next_token_ = 0;
    int64_t now_seconds_ = 0;
    int64_t wait_left_seconds_ = 0;
    TraceLog trace_;
    bool failed_ = false;
};
