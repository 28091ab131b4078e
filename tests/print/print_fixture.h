#pragma once
// A machine for the printing tests: the printer writes into a file of the
// test's own, and the keyboard hands over scripted keys at chosen polls, so
// a test can press ESC in the middle of a picture or a listing.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/host_dir_fixture.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/print_settings.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/text_screen.h"
#include "shell/colour_schemes.h"
#include "support/screen_test.h"
#include "support/screen_text.h"

class PrintMachine : public FrontEnd {
public:
    void pump(WaitKind kind, int64_t deadline_seconds) override {
        if (kind == WaitKind::Sleep) {
            sleeps.push_back(screenLine(25));
            now = deadline_seconds;
            return;
        }
        if (kind == WaitKind::Key) throw ScriptEnded{};
        ++polls;
        if (auto key = keysAtPoll.find(polls); key != keysAtPoll.end()) key_push(key->second);
    }
    int64_t now_seconds() override { return now; }
    void on_beep() override { ++beeps; }
    void on_print_job_start() override { jobEvents.push_back("start"); }
    void on_print_job_end(PrintOutcome outcome, uint64_t bytes) override {
        jobEvents.push_back((outcome == PrintOutcome::Printed ? "end " : "failed ") + std::to_string(bytes));
    }

    static std::string screenLine(int row) { return screenRowBytes(row); }

    // Back to the state of a new machine, for table tests that run each
    // case afresh.
    void clear() {
        keysAtPoll.clear();
        polls = 0;
        beeps = 0;
        sleeps.clear();
        jobEvents.clear();
    }

    std::map<int, Key> keysAtPoll;  // key pressed just before poll n (1-based)
    int polls = 0;
    int beeps = 0;
    std::vector<std::string> sleeps;  // line 25 at each sleep
    std::vector<std::string> jobEvents;
    int64_t now = 1700000000;
};

class PrintTest : public ScreenTest<PrintMachine> {
protected:
    void SetUp() override {
        setenv("VELNA_PRINTER", sink.c_str(), 1);
        ScreenTest::SetUp();
        InstallScheme(1);
    }
    void TearDown() override {
        unsetenv("VELNA_PRINTER");
        ScreenTest::TearDown();
    }

    std::string printed() const {
        std::ifstream in(sink, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Expected byte files live beside the tests.
    static std::string expectedFile(const std::string& name) {
        std::ifstream in(std::string(VELNA_SOURCE_DIR) + "/tests/print/expected/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // A picture on the shown page with its copy on page 1, as the plot
    // leaves it.
    static void keepPicture() { gfx_copy_page(0, 1); }

    HostDir host;
    const std::filesystem::path dir = host.path();
    const std::filesystem::path sink = dir / "printer.prn";
    PrintSettings settings;
};

// Bytes written as numbers, so an expectation never shares an escape typo
// with the code it checks.
inline std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) text.push_back(static_cast<char>(value));
    return text;
}
inline const std::string ESC_KEY = "\x1b";

// Printed bytes run to tens of kilobytes, so a mismatch names the first byte
// that differs instead of dumping both.
inline testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
    const std::size_t common = std::min(actual.size(), expected.size());
    std::size_t at = 0;
    while (at < common && actual[at] == expected[at]) ++at;
    if (at == common && actual.size() == expected.size()) return testing::AssertionSuccess();
    auto around = [at](const std::string& text) {
        const std::size_t from = at < 16 ? 0 : at - 16;
        return testing::PrintToString(text.substr(from, 40));
    };
    return testing::AssertionFailure()
           << "sizes " << actual.size() << " and " << expected.size() << ", first difference at byte " << at
           << ": " << around(actual) << " against " << around(expected);
}
