#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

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
// The files the last job was saved in when no printer was set.
std::vector<std::string> g_job_files;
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
// A file of its own in dir for every job (and every page of a PNG job).
int open_job_file(const std::string& dir, const std::time_t started, const char* extension,
                  std::string& path) {
    std::tm local{};
    localtime_r(&started, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int number = 1; number < 10000; ++number) {
        path = dir + "/velna-" + stamp + "-" + std::to_string(number) + extension;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string base_name(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool format_setting(PrinterFormat& format, bool& given) {
    const char* setting = std::getenv("VELNA_PRINTER_FORMAT");
    given = setting != nullptr && *setting != '\0';
    if (!given) return true;
    const std::string_view text = setting;
    if (text == "raw") {
        format = PrinterFormat::Raw;
    } else if (text == "pdf") {
        format = PrinterFormat::Pdf;
    } else if (text == "png") {
        format = PrinterFormat::Png;
    } else {
        return false;
    }
    return true;
}

// The program is never moved from the directory it was started in, so the
// working directory is the one the user started it from.
std::string start_directory() {
    char dir[4096] = {};
    if (::getcwd(dir, sizeof dir) == nullptr) return ".";
    return dir;
}

std::unique_ptr<PrinterSink> open_file_target(const std::string& path) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return nullptr;
    return make_file_sink(fd);
}

// PNG pages of a path "out.png" are "out-1.png", "out-2.png" and so on.
std::string page_path(const std::string& path, int page) {
    std::string stem = path;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
    return stem + "-" + std::to_string(page) + ".png";
}

std::unique_ptr<PrinterSink> open_sink(const std::time_t started) {
    // A printer command that ends early must fail the job, not end the
    // program; every write's result is checked instead.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string setting = sink_setting();
    PrinterFormat format = PrinterFormat::Raw;
    bool format_given = false;
    if (!format_setting(format, format_given)) return nullptr;
    const bool to_lp = setting == "lp" || setting.starts_with("lp:");
    std::string queue = setting.starts_with("lp:") ? setting.substr(3) : "";
    bool to_start_directory = false;
    if (setting.empty() && !(format_given && format == PrinterFormat::Raw)) {
        // A desktop with a default printer prints there; one without gets a
        // PDF it can open.
        queue = cups_default_destination();
        to_start_directory = queue.empty();
    }
    const bool to_cups = to_lp || (setting.empty() && !to_start_directory && !queue.empty());
    if (!format_given && (to_cups || to_start_directory)) format = PrinterFormat::Pdf;

    if (format == PrinterFormat::Raw) {
        if (to_cups) return start_command_sink(lp_command(queue, format));
        if (!setting.empty() && setting[0] == '|') return start_command_sink(setting.substr(1));
        // Non-blocking, so that a named pipe nobody reads cannot be opened and a
        // device that takes nothing is waited for through the printer wait.
        if (setting.empty()) {
            std::string path;
            const int fd = open_job_file(temp_directory(), started, ".prn", path);
            return fd < 0 ? nullptr : make_file_sink(fd);
        }
        const int fd =
            ::open(setting.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd < 0) return nullptr;
        return make_file_sink(fd);
    }

    const std::string dir = start_directory();
    PrinterFileOpener opener = [format, setting, queue, to_cups, to_start_directory, dir,
                                started](int part) -> std::unique_ptr<PrinterSink> {
        if (to_cups) return start_command_sink(lp_command(queue, format));
        if (!setting.empty() && setting[0] == '|') return start_command_sink(setting.substr(1));
        if (to_start_directory) {
            std::string path;
            const int fd = open_job_file(dir, started, format == PrinterFormat::Pdf ? ".pdf" : ".png", path);
            if (fd < 0) return nullptr;
            g_job_files.push_back(base_name(path));
            return make_file_sink(fd);
        }
        return open_file_target(part == 0 ? setting : page_path(setting, part));
    };
    return make_rendering_sink(format, std::move(opener));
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
    g_job_files.clear();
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
    g_job_files.clear();
    g_width_characters = 80;
}

const std::vector<std::string>& printer_job_files() {
    return g_job_files;
}
