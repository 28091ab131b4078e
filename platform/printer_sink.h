#pragma once
// Where the bytes of one print job go: a file or device they are appended
// to, or the user's printer command that reads them. A sink that stops
// taking bytes drops the rest of its job, and says at its close how the job
// went, so every printer reports a failure the same way.

#include <spawn.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_outcome.h"

class PrinterSink {
public:
    virtual ~PrinterSink() = default;
    // Hands all of bytes over, waiting while the sink takes none; adds what
    // it took to accepted_bytes. False when the sink takes no more bytes of
    // this job (it failed, or the user gave it up).
    virtual bool write(std::string_view bytes, uint64_t& accepted_bytes) = 0;
    // Ends the job on the sink, waiting for a command to finish; once.
    virtual PrintOutcome close() = 0;
};

// A file or device opened for writing; the sink owns fd.
std::unique_ptr<PrinterSink> make_file_sink(int fd);

// Runs command with /bin/sh -c, its standard input reading the job; nullptr
// when no shell can be started. The command gets a process group of its
// own, so that giving it up ends every process of a pipeline.
std::unique_ptr<PrinterSink> start_command_sink(const std::string& command);

// Collects, without waiting, the commands that earlier jobs left running.
void reap_printer_commands();

// Readies attributes for a command that is to start as from a shell, with no
// signal blocked or ignored whatever the program does with them; own_group
// gives it a process group of its own. The caller destroys them.
void init_command_attributes(posix_spawnattr_t& attributes, bool own_group);

// For the sinks: writing a job to a non-blocking descriptor, waiting through
// printer_wait_until while it takes nothing.
enum class PrinterWriteEnd {
    Done,      // every byte was taken
    Failed,    // the descriptor refused the rest
    Stopped,   // ESC gave up a wait for the printer to take bytes
    TimedOut,  // the printer took nothing for the whole wait limit
};

PrinterWriteEnd write_to_printer(int fd, std::string_view bytes, uint64_t& accepted_bytes);

// How a job reaches the printer: as the program's printer bytes, or laid
// out on pages by the virtual printer as one PDF or as one PNG a page.
enum class PrinterFormat { Raw, Pdf, Png };

// Opens where one rendered file goes: part is 0 for the job's one PDF and
// the page number for PNG pages. nullptr when it cannot be opened.
using PrinterFileOpener = std::function<std::unique_ptr<PrinterSink>(int part)>;

// Collects the job and hands its pages over when the job ends.
std::unique_ptr<PrinterSink> make_rendering_sink(PrinterFormat format, PrinterFileOpener opener);

// The CUPS default destination, or "" when there is none or no server
// answers in time.
std::string cups_default_destination();

// The lp command that prints to queue ("" for the default one).
std::string lp_command(const std::string& queue, PrinterFormat format);
