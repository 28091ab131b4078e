#pragma once
// What every window test sets up: a virtual X display, a work directory of
// its own that holds the run's drives and home, and the window it opens,
// which is stopped when the test ends whatever became of it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "x_display_support.h"

namespace xtest {

template <typename Base = ::testing::Test>
class WindowTest : public Base {
protected:
    // name goes into the work directory's name; folders are made in it.
    WindowTest(std::string name, std::vector<std::string> folders, std::string screen = "1600x1200x24")
        : name_(std::move(name)), folders_(std::move(folders)), screen_(std::move(screen)) {}

    void SetUp() override {
        if (!display_.start(screen_)) {
            GTEST_SKIP() << "Xvfb could not start a virtual display; the window test needs it";
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("velna-xvfb-" + name_ + "-XXXXXX")).string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        work_ = pattern;
        for (const std::string& folder : folders_) std::filesystem::create_directories(work_ / folder);
    }
    void TearDown() override {
        process::stop(window_pid_);
        if (!this->HasFailure() && !work_.empty()) std::filesystem::remove_all(work_);
    }

    std::string x(const std::string& command) const { return on_display(display_.name, command); }

    // Opens command in a window on the display, with env besides the
    // display and none of the desktop's own choice of video driver or
    // scale; the run writes to log, and its trace to trace.txt. The window's
    // id once it is shown and has the focus; empty when none appeared or it
    // never had the focus.
    std::string openWindow(std::vector<std::string> command, std::vector<std::string> env,
                           const std::string& log, const std::string& dir = "") {
        const std::string trace = (work_ / "trace.txt").string();
        command.insert(command.begin() + 1, "--trace=" + trace);
        // Nothing of the desktop's own places or settings reaches the run:
        // what it keeps goes into the test's directory.
        const bool temp_given = std::any_of(
            env.begin(), env.end(), [](const std::string& entry) { return entry.starts_with("TEMP="); });
        if (!temp_given) env.push_back("TEMP=" + work_.string());
        env.insert(env.end(), {"DISPLAY=" + display_.name, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "VELNA*",
                               "TEMP", "TMP", "XDG_*", desktop_sanitizer_options()});
        window_pid_ = process::launch({command, env, log, "", dir});
        if (window_pid_ <= 0) return {};
        const std::string window_id = window_of(display_.name, window_pid_);
        if (window_id.empty()) return {};
        if (!focus(display_.name, window_id, trace)) {
            ADD_FAILURE() << "the window never had the focus";
            return {};
        }
        return window_id;
    }
    // The window's exit status, once it has ended within timeout_ms.
    std::optional<int> windowEnded(int timeout_ms) {
        const std::optional<int> status = process::waitExit(window_pid_, timeout_ms);
        if (status) window_pid_ = -1;
        return status;
    }

    VirtualDisplay display_;
    std::filesystem::path work_;
    pid_t window_pid_ = -1;

private:
    std::string name_;
    std::vector<std::string> folders_;
    std::string screen_;
};

}  // namespace xtest
