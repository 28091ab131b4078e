#pragma once
// Starting a program for an end-to-end test and waiting for it to end.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace process {

struct Launch {
    std::vector<std::string> args;  // args[0] is looked up on PATH
    // Changes to the test's own environment: "NAME=value" sets a variable,
    // a bare "NAME" removes it, and "NAME*" removes every variable whose
    // name starts with NAME.
    std::vector<std::string> environment{};
    std::string output_path{};  // stdout and stderr both; empty: inherited
    std::string errors_path{};  // stderr alone; empty: inherited or output_path
    std::string working_dir{};  // empty: the test's own
};

inline std::vector<std::string> environmentOf(const std::vector<std::string>& changes) {
    auto name_of = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    auto changed = [&](const std::string& name) {
        for (const std::string& change : changes) {
            const std::string changed_name = name_of(change);
            if (changed_name.ends_with('*')
                    ? name.starts_with(changed_name.substr(0, changed_name.size() - 1))
                    : name == changed_name) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!changed(name_of(*entry))) entries.emplace_back(*entry);
    }
    for (const std::string& change : changes) {
        if (change.find('=') != std::string::npos) entries.push_back(change);
    }
    return entries;
}

// The process id, or -1 when the program could not be started. Open
// descriptors are inherited.
inline pid_t launch(const Launch& launch) {
    const std::vector<std::string> entries = environmentOf(launch.environment);
    std::vector<char*> argv;
    for (const std::string& arg : launch.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : entries) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!launch.output_path.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, launch.output_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    if (!launch.errors_path.empty()) {
        posix_spawn_file_actions_addopen(&actions, 2, launch.errors_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    if (!launch.working_dir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, launch.working_dir.c_str());
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits up to timeout_ms for the process to end: its exit status, -1 when a
// signal ended it, or nothing when it still runs.
inline std::optional<int> waitExit(pid_t pid, int timeout_ms) {
    for (int waited_ms = 0; waited_ms <= timeout_ms; waited_ms += 20) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usleep(20000);
    }
    return std::nullopt;
}

// Runs the program to its end: its exit status, -1 when it could not start
// or did not exit normally.
inline int run(const Launch& launch_options) {
    const pid_t pid = launch(launch_options);
    if (pid <= 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Neither gone nor a zombie waiting to be collected; for a process that is
// not our child, such as a command a printer started.
inline bool running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end_of_name = text.rfind(')');
    if (end_of_name == std::string::npos || end_of_name + 2 >= text.size()) return false;
    const char state = text[end_of_name + 2];
    return state != 'Z' && state != 'X';
}

// Only a child of ours that still runs is killed: a number already collected
// may belong to another process by now, of another test running beside us.
inline void stop(pid_t pid) {
    if (pid <= 0) return;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != 0) return;
    kill(pid, SIGKILL);
    waitExit(pid, 5000);
}

}  // namespace process
