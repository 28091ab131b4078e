#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/files.h"
#include "platform/machine.h"
#include "platform/printer_sink.h"
#include "platform/text_screen.h"

namespace {

struct PrintJob {
    bool active = false;
    uint64_t bytes = 0;
    std::unique_ptr<PrinterSink> sink;
    bool not_opened = false;  // the sink could not be reached
    bool refused = false;     // the sink takes no more bytes of this job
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
int open_job_file(const std::time_t started) {
    std::tm local{};
    localtime_r(&started, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string dir = temp_directory();
    for (int number = 1; number < 10000; ++number) {
        const std::string path = dir + "/velna-" + stamp + "-" + std::to_string(number) + ".prn";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::unique_ptr<PrinterSink> open_sink(const std::time_t started) {
    // A printer command that ends early must fail the job, not end the
    // program; every write's result is checked instead.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string setting = sink_setting();
    if (!setting.empty() && setting[0] == '|') return start_command_sink(setting.substr(1));
    // Non-blocking, so that a named pipe nobody reads cannot be opened and a
    // device that takes nothing is waited for through the printer wait.
    const int fd = setting.empty()
                       ? open_job_file(started)
                       : ::open(setting.c_str(),
                                O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return nullptr;
    return make_file_sink(fd);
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
    reap_printer_commands();
    g_job = PrintJob{};
    g_job.active = true;
    g_job.started = std::time(nullptr);
    if (FrontEnd* front_end = machine_front_end()) front_end->on_print_job_start();
}

PrintOutcome printer_job_end() {
    if (!g_job.active) return PrintOutcome::Printed;
    PrintOutcome outcome = PrintOutcome::Printed;
    if (g_job.not_opened) {
        outcome = PrintOutcome::NotOpened;
    } else if (g_job.sink) {
        outcome = g_job.sink->close();
    }
    const uint64_t bytes = g_job.bytes;
    g_job = PrintJob{};
    reap_printer_commands();
    if (FrontEnd* front_end = machine_front_end()) front_end->on_print_job_end(outcome, bytes);
    return outcome;
}

void printer_job_drop() {
    if (!g_job.active) return;
    const uint64_t bytes = g_job.bytes;
    g_job = PrintJob{};
    if (FrontEnd* front_end = machine_front_end()) front_end->on_print_job_end(PrintOutcome::Stopped, bytes);
}

DosError printer_write(std::string_view bytes) {
    if (!g_job.active) printer_job_begin();
    if (g_job.not_opened) return DosError::DeviceUnavailable;
    if (g_job.refused) return DosError::DeviceFault;
    if (!g_job.sink) {
        g_job.sink = open_sink(g_job.started);
        if (!g_job.sink) {
            g_job.not_opened = true;
            return DosError::DeviceUnavailable;
        }
    }
    if (!g_job.sink->write(bytes, g_job.bytes)) {
        g_job.refused = true;
        return DosError::DeviceFault;
    }
    return DosError::None;
}

DosError printer_text_line(std::string_view text, int column) {
    return printer_write(text_line_bytes(text, column));
}

void printer_set_width(int characters) {
    g_width_characters = characters;
}

void printer_reset() {
    g_job = PrintJob{};
    g_width_characters = 80;
}
