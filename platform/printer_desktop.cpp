// Printing on a desktop: jobs laid out by the virtual printer and handed to
// a file, a command or CUPS, and the question whether CUPS has a default.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "platform/printer_sink.h"
#include "platform/virtual_printer.h"

extern char** environ;

namespace {

// A job is read whole before it is laid out; no job of the program comes
// near this, so a larger one is a runaway and fails.
constexpr size_t MAX_JOB_BYTES = 64u << 20;
// lpstat answers at once from a running server; a server that does not is
// not waited for any longer than a user would wait for a print to start.
constexpr int LPSTAT_WAIT_MS = 3000;

// The worse of two outcomes, so that one failed page fails the job.
PrintOutcome worse(PrintOutcome a, PrintOutcome b) {
    const auto rank = [](PrintOutcome o) {
        switch (o) {
            case PrintOutcome::Printed:
                return 0;
            case PrintOutcome::Unfinished:
                return 1;
            case PrintOutcome::Failed:
                return 2;
            case PrintOutcome::NotOpened:
                return 3;
            case PrintOutcome::Stopped:
                return 4;
        }
        return 2;
    };
    return rank(a) >= rank(b) ? a : b;
}

class RenderingSink final : public PrinterSink {
public:
    RenderingSink(PrinterFormat format, PrinterFileOpener opener)
        : format_(format), opener_(std::move(opener)) {}

    bool write(std::string_view bytes, uint64_t& accepted_bytes) override {
        if (failed_) return false;
        if (job_.size() + bytes.size() > MAX_JOB_BYTES) {
            failed_ = true;
            return false;
        }
        job_ += bytes;
        accepted_bytes += bytes.size();
        return true;
    }

    PrintOutcome close() override {
        if (failed_) return PrintOutcome::Failed;
        const PrintedJob printed = render_print_job(job_);
        job_.clear();
        if (format_ == PrinterFormat::Pdf) return deliver(0, printed_job_pdf(printed));
        PrintOutcome outcome = PrintOutcome::Printed;
        for (size_t page = 0; page < printed.pages.size(); ++page) {
            outcome =
                worse(outcome, deliver(static_cast<int>(page) + 1,
                                       printed_page_png(printed.pages[page], printed.dpi_x, printed.dpi_y)));
            if (outcome == PrintOutcome::Stopped) break;
        }
        return outcome;
    }

private:
    PrintOutcome deliver(int part, const std::string& file) {
        if (file.empty()) return PrintOutcome::Failed;
        std::unique_ptr<PrinterSink> sink = opener_(part);
        if (!sink) return PrintOutcome::NotOpened;
        uint64_t taken_bytes = 0;
        sink->write(file, taken_bytes);
        return sink->close();
    }

    PrinterFormat format_;
    PrinterFileOpener opener_;
    std::string job_;
    bool failed_ = false;
};

long monotonic_ms() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace

std::unique_ptr<PrinterSink> make_rendering_sink(PrinterFormat format, PrinterFileOpener opener) {
    return std::make_unique<RenderingSink>(format, std::move(opener));
}

std::string lp_command(const std::string& queue, PrinterFormat format) {
    // -s keeps lp's request id off the screen; its exit status says whether
    // CUPS took the job.
    std::string command = "exec lp -s -t velna";
    if (format == PrinterFormat::Raw) command += " -o raw";
    if (!queue.empty()) command += " -d " + shell_quoted(queue);
    return command + " --";
}

std::string cups_default_destination() {
    int pipe_fds[2] = {-1, -1};
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    init_command_attributes(attributes, false);
    char program[] = "lpstat";
    char option[] = "-d";
    char* argv[] = {program, option, nullptr};
    // Its answer is read in English whatever the user's language.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        if (text.starts_with("LC_ALL=") || text.starts_with("LANG=") || text.starts_with("LANGUAGE="))
            continue;
        variables.emplace_back(text);
    }
    variables.emplace_back("LC_ALL=C");
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, "lpstat", &actions, &attributes, argv, envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    if (spawned != 0) {
        ::close(pipe_fds[0]);
        return {};
    }
    std::string output;
    const long deadline_ms = monotonic_ms() + LPSTAT_WAIT_MS;
    bool ended = false;
    while (!ended) {
        const long left_ms = deadline_ms - monotonic_ms();
        if (left_ms <= 0) break;
        pollfd descriptor{pipe_fds[0], POLLIN, 0};
        const int ready = ::poll(&descriptor, 1, static_cast<int>(left_ms));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[512] = {};
        const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ended = true;
        } else if (output.size() < 4096) {
            output.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(pipe_fds[0]);
    if (!ended) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    // "system default destination: NAME"; any other answer names none.
    const std::string marker = "system default destination: ";
    const size_t at = output.find(marker);
    if (at == std::string::npos) return {};
    std::string name = output.substr(at + marker.size());
    const size_t end = name.find_first_of("\r\n \t");
    if (end != std::string::npos) name.resize(end);
    return name;
}
