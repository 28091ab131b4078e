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
    // Left through an exception the run is ending: the job is closed
    // without a report, as there is no screen left to show one.
    if (open_) printer_job_end();
}

void PrintJob::end() {
    if (!open_) return;
    open_ = false;
    trapError(printer_job_end());
}
