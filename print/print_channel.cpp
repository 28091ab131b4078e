#include "print/print_channel.h"

#include "document/model/error_trap.h"
#include "platform/printer.h"

void printRaw(std::string_view bytes) {
    trapError(printer_write(bytes));
}

void printLine(std::string_view text, int column) {
    trapError(printer_text_line(text, column));
}

PrintJob::PrintJob() {
    printer_job_begin();
}

PrintJob::~PrintJob() {
    // Left through an exception the run is ending: there is no screen left
    // to report on, and a wait here would read keys while the program is
    // being torn down, so the job is given up at once.
    if (open_) printer_job_drop();
}

PrintOutcome PrintJob::end() {
    if (!open_) return PrintOutcome::Printed;
    open_ = false;
    const PrintOutcome outcome = printer_job_end();
    if (outcome == PrintOutcome::NotOpened) trapError(DosError::DeviceUnavailable);
    if (outcome == PrintOutcome::Failed) trapError(DosError::DeviceFault);
    return outcome;
}
