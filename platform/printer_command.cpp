// The printer command of a "|command" sink: a child of its own that reads
// the job on its standard input, watched without ever blocking the program.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/printer_sink.h"
#include "platform/printer_wait.h"

extern char** environ;

namespace {

// A command asked to end gets this long before it is killed, and as long
// again to go before it is left for a later reaping.
constexpr int END_GRACE_MS = 1000;
// A command that is done by then ends its job before any key is read; only a
// slow one has the program poll the keyboard while it waits.
constexpr int PROMPT_END_MS = 500;

// Commands that were still running when their job was over. They are the
// program's own children only; nothing else is ever waited for.
std::vector<pid_t> g_left_running;

// True when the child is gone; status is set when its ending was seen.
bool reap(pid_t pid, int& status, bool& status_known) {
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            status_known = true;
            return true;
        }
        if (done == 0) return false;
        if (errno == EINTR) continue;
        // Someone else collected it (SIGCHLD ignored, say): it has ended, how
        // is not known.
        return true;
    }
}

bool readers_gone(int fd) {
    pollfd descriptor{fd, POLLOUT, 0};
    return ::poll(&descriptor, 1, 0) > 0 && (descriptor.revents & POLLERR) != 0;
}

class CommandSink final : public PrinterSink {
public:
    CommandSink(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
    ~CommandSink() override {
        close_input();
        leave_running();
    }

    bool write(std::string_view bytes, uint64_t& accepted_bytes) override {
        if (state_ != PrintOutcome::Printed) return false;
        switch (write_to_printer(fd_, bytes, accepted_bytes)) {
            case PrinterWriteEnd::Done:
                return true;
            case PrinterWriteEnd::Stopped:
                end_command();
                state_ = PrintOutcome::Stopped;
                return false;
            case PrinterWriteEnd::Failed:
            case PrinterWriteEnd::TimedOut:
                // The job is lost either way; a command that still runs may
                // finish in its own time.
                close_input();
                state_ = PrintOutcome::Failed;
                return false;
        }
        return false;
    }

    PrintOutcome close() override {
        if (state_ != PrintOutcome::Printed) {
            close_input();
            leave_running();
            return state_;
        }
        bool input_lost = false;
        const auto ended = [&] {
            if (fd_ >= 0) {
                // The input stays open until the command has read all of it,
                // so that a command that ends with bytes unread is seen.
                int unread_bytes = 0;
                if (::ioctl(fd_, FIONREAD, &unread_bytes) != 0) unread_bytes = 0;
                if (unread_bytes == 0) {
                    close_input();
                } else if (readers_gone(fd_)) {
                    // The job has failed whenever the command ends; it is
                    // collected later if it has not ended yet.
                    input_lost = true;
                    close_input();
                    return true;
                }
            }
            if (!reap(pid_, status_, status_known_)) return false;
            pid_ = -1;
            if (fd_ >= 0) {
                input_lost = true;
                close_input();
            }
            return true;
        };
        switch (printer_wait_until(ended, -1, PROMPT_END_MS)) {
            case PrinterWaitEnd::Ready:
                break;
            case PrinterWaitEnd::Escape:
                end_command();
                return PrintOutcome::Stopped;
            case PrinterWaitEnd::TimedOut:
                close_input();
                leave_running();
                return PrintOutcome::Unfinished;
        }
        if (input_lost) {
            leave_running();
            return PrintOutcome::Failed;
        }
        if (status_known_ && !(WIFEXITED(status_) && WEXITSTATUS(status_) == 0)) return PrintOutcome::Failed;
        return PrintOutcome::Printed;
    }

private:
    void close_input() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool gone() {
        if (pid_ < 0) return true;
        if (!reap(pid_, status_, status_known_)) return false;
        pid_ = -1;
        return true;
    }

    // The whole process group is signalled while its leader is not yet
    // collected, so the number cannot belong to anyone else by then.
    void signal_command(int signal_number) {
        if (::kill(-pid_, signal_number) != 0) ::kill(pid_, signal_number);
    }

    void end_command() {
        close_input();
        if (gone()) return;
        signal_command(SIGTERM);
        if (printer_linger([this] { return gone(); }, END_GRACE_MS)) return;
        signal_command(SIGKILL);
        if (printer_linger([this] { return gone(); }, END_GRACE_MS)) return;
        leave_running();
    }

    void leave_running() {
        if (gone()) return;
        g_left_running.push_back(pid_);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int status_ = 0;
    bool status_known_ = false;
    PrintOutcome state_ = PrintOutcome::Printed;
};

}  // namespace

std::unique_ptr<PrinterSink> start_command_sink(const std::string& command) {
    // Only the user's own command reaches the shell; the pipe is close-on-exec
    // so that no other child of the program holds the printer's input open.
    int pipe_fds[2] = {-1, -1};
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    // The program itself ignores SIGPIPE, which the command must not inherit.
    init_command_attributes(attributes, true);
    char shell[] = "sh";
    char option[] = "-c";
    std::string text = command;
    char* argv[] = {shell, option, text.data(), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[0]);
    if (spawned != 0) {
        ::close(pipe_fds[1]);
        return nullptr;
    }
    ::fcntl(pipe_fds[1], F_SETFL, ::fcntl(pipe_fds[1], F_GETFL) | O_NONBLOCK);
    return std::make_unique<CommandSink>(pid, pipe_fds[1]);
}

void init_command_attributes(posix_spawnattr_t& attributes, bool own_group) {
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (own_group) {
        posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attributes, flags);
}

void reap_printer_commands() {
    std::erase_if(g_left_running, [](pid_t pid) {
        int status = 0;
        bool status_known = false;
        return reap(pid, status, status_known);
    });
}
