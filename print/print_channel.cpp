#include "print/print_channel.h"

#include "console/show_error.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "platform/printer.h"

namespace {

// The printer device of the machine was missing when the start sequence
// could not be sent; on the host that is a printer that cannot be opened.
constexpr std::string_view NOT_OPENED_MESSAGE = "｢PRINT.SYS｣が登録されていません ....";
// The printer was reached but refused or lost part of the job: a printer
// command that failed or ended early, a full disk, a device error.
constexpr std::string_view FAILED_MESSAGE = "プリンタに出力できませんでした ....";
// Everything was handed over, but the printer command was still running
// when the wait for it ended.
constexpr std::string_view UNFINISHED_MESSAGE = "印刷の終了を確認できませんでした ....";

}  // namespace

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

void showPrintOutcome(PrintOutcome outcome) {
    switch (outcome) {
        case PrintOutcome::NotOpened:
            ShowError(NOT_OPENED_MESSAGE, app.colour(ColourRole::Message));
            break;
        case PrintOutcome::Failed:
            ShowError(FAILED_MESSAGE, app.colour(ColourRole::Message));
            break;
        case PrintOutcome::Unfinished:
            ShowError(UNFINISHED_MESSAGE, app.colour(ColourRole::Message));
            break;
        case PrintOutcome::Printed:
        case PrintOutcome::Stopped:
            break;
    }
}
