#include "platform/printer.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/files.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace {

enum class SinkKind { JobFile, Path, Command };

struct PrintJob {
    bool active = false;
    uint64_t bytes = 0;
    int fd = -1;
    FILE* pipe = nullptr;  // the command of a "|command" sink
    std::time_t started = 0;
};

PrintJob g_job;
int g_width_characters = 80;

std::string sink_setting() {
    const char* setting = std::getenv("VELNA_PRINTER");
    return setting ? setting : "";
}

// TEMP and TMP may be given in DOS form for the program's own temporary
// files; job files then go to the host directory behind them.
std::string temp_directory() {
    for (const char* name : {"TEMP", "TMP"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string dir = value;
        if (dir[0] == '/') return dir;
        std::string host;
        if (dos_to_host(dir, host) == DosError::None) return host;
    }
    return "/tmp";
}

// Job files are made with O_EXCL in what may be a shared directory, so no
// other user's file or planted link is ever written through.
DosError open_job_file(const std::time_t started, int& fd) {
    std::tm local{};
    localtime_r(&started, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string dir = temp_directory();
    for (int number = 1; number < 10000; ++number) {
        const std::string path = dir + "/velna-" + stamp + "-" + std::to_string(number) + ".prn";
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return DosError::None;
        if (errno != EEXIST) return DosError::DeviceUnavailable;
    }
    return DosError::DeviceUnavailable;
}

DosError open_sink(PrintJob& job) {
    const std::string setting = sink_setting();
    if (setting.empty()) return open_job_file(job.started, job.fd);
    if (setting[0] == '|') {
        job.pipe = popen(setting.c_str() + 1, "we");
        if (job.pipe == nullptr) return DosError::DeviceUnavailable;
        job.fd = fileno(job.pipe);
        return DosError::None;
    }
    job.fd = ::open(setting.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_CLOEXEC, 0666);
    return job.fd >= 0 ? DosError::None : DosError::DeviceUnavailable;
}

// A printer command that has ended must not end the program with SIGPIPE:
// the signal is held back during the write and dropped if it came.
bool write_without_sigpipe(int fd, const char* data, size_t size) {
    sigset_t pipe_signal;
    sigset_t previous;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
    bool ok = true;
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    if (!ok && errno == EPIPE) {
        const timespec no_wait{};
        sigtimedwait(&pipe_signal, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

DosError close_sink(PrintJob& job) {
    DosError e = DosError::None;
    if (job.pipe != nullptr) {
        if (pclose(job.pipe) != 0) e = DosError::DeviceFault;
    } else if (job.fd >= 0 && ::close(job.fd) != 0) {
        e = DosError::DeviceFault;
    }
    job.pipe = nullptr;
    job.fd = -1;
    return e;
}

// The bytes of one text line as the channel sends them, broken at the line
// width without splitting a two-byte character.
std::string text_line_bytes(std::string_view text, int column) {
    std::string line(column > 1 ? static_cast<size_t>(column - 1) : 0, ' ');
    line += text;
    if (g_width_characters >= 160 || g_width_characters < 1) return line + "\r\n";
    const auto width = static_cast<size_t>(g_width_characters);
    std::string out;
    size_t start = 0;
    while (line.size() - start > width) {
        size_t end = start;
        while (end < line.size()) {
            const auto c = static_cast<unsigned char>(line[end]);
            const size_t length = sjis_is_lead(c) ? 2 : 1;
            if (end + length - start > width) break;
            end += length;
        }
        if (end == start) end = start + 1;
        out += line.substr(start, end - start) + "\r\n";
        start = end;
    }
    return out + line.substr(start) + "\r\n";
}

}  // namespace

void printer_job_begin() {
    if (g_job.active) printer_job_end();
    g_job = PrintJob{};
    g_job.active = true;
    g_job.started = std::time(nullptr);
    if (FrontEnd* front_end = machine_front_end()) front_end->on_print_job(true, 0);
}

DosError printer_job_end() {
    if (!g_job.active) return DosError::None;
    const DosError e = close_sink(g_job);
    const uint64_t bytes = g_job.bytes;
    g_job = PrintJob{};
    if (FrontEnd* front_end = machine_front_end()) front_end->on_print_job(false, bytes);
    return e;
}

DosError printer_write(std::string_view bytes) {
    if (!g_job.active) printer_job_begin();
    if (g_job.fd < 0) {
        if (DosError e = open_sink(g_job); e != DosError::None) return e;
    }
    if (!write_without_sigpipe(g_job.fd, bytes.data(), bytes.size())) return DosError::DeviceFault;
    g_job.bytes += bytes.size();
    return DosError::None;
}

DosError printer_text_line(std::string_view text, int column) {
    return printer_write(text_line_bytes(text, column));
}

void printer_set_width(int characters) {
    g_width_characters = characters;
}

void printer_reset() {
    close_sink(g_job);
    g_job = PrintJob{};
    g_width_characters = 80;
}
