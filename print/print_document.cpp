#include "print/print_document.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "document/model/mode_codes.h"
#include "document/model/print_settings.h"
#include "platform/printer.h"
#include "print/hard_copy.h"
#include "print/listing.h"

using namespace std::string_view_literals;

namespace {

// ESC is 1B, FS 1C, SO 0E and SI 0F. The literals are split wherever a
// letter after an escape would otherwise be read as one more hex digit.
constexpr PrinterCommandSet PC_PR201{
    .start =
        "\x1b"
        "c1",
    .end = "",
    .size = {"\x1b"
             "H"
             "\x1c"
             "B"
             "\x1c"
             "m1/1,1/1,.",
             "\x1b"
             "H"
             "\x1c"
             "B"
             "\x1c"
             "m1/1,1/2,.",
             ""},
    .lineWidth_chars = {80, 160, 160},
};

constexpr PrinterCommandSet ESC_P{
    .start =
        "\x1b"
        "@",
    .end = "",
    .size = {"",
             "\x1b"
             "g"
             "\x1c"
             "S"
             "\0\0"sv,
             ""},
    .lineWidth_chars = {80, 120, 160},
};

constexpr PrinterCommandSet LIPS{
    .start =
        "\x1b"
        "%@"
        "\x1b"
        "P21;240;4"
        "\x1b"
        "\\"
        "\x1b"
        "<",
    .end =
        "\x1b"
        "P0J"
        "\x1b"
        "\\",
    .size = {"\x1b"
             "[0 K"
             "\x0e"
             "\x1b"
             "[0 K"
             "\x1b"
             "n"
             "\x1b"
             "[?500 K"
             "\x0f",
             "\x1b"
             "[2 K"
             "\x0e"
             "\x1b"
             "[2 K"
             "\x1b"
             "n"
             "\x1b"
             "[?750 K"
             "\x0f",
             "\x1b"
             "[?2000 K"
             "\x0e"
             "\x1b"
             "[?2000 K"
             "\x1b"
             "n"
             "\x1b"
             "[0 K"
             "\x0f"},
    .lineWidth_chars = {80, 120, 160},
};

// Lines of the system never exceed 160 characters, so at this width the
// text channel breaks none of them.
constexpr int TEXT_CHANNEL_WIDTH_CHARS = 160;

void printCurrentScreen(const PrintSettings& printSettings, const PrinterCommandSet& commands) {
    switch (app.currentMode) {
        case ModeNew:
        case ModeUpdate:
            printListing(dataListing(doc), listingFormulaLines(doc), commands);
            break;
        case ModeResults:
            printListing(resultsListing(doc, app.naturalLog != 0), listingFormulaLines(doc), commands);
            break;
        case ModeEstimates:
            printListing(estimatesListing(doc), listingFormulaLines(doc), commands);
            break;
        case ModeGraphSettings:
            printGraphHardCopy(printSettings, commands);
            break;
        default:
            break;
    }
}

}  // namespace

void PrintDocument(const PrintSettings& printSettings) {
    printer_set_width(TEXT_CHANNEL_WIDTH_CHARS);
    const PrinterCommandSet& commands = printerCommandSet(printerOf(printSettings.printFlags));
    clearError();
    PrintJob job;
    printRaw(commands.start);
    // A printer that cannot be opened gets nothing more, not even the end
    // sequence. One that was reached but refused the start goes on as any
    // failed job does: it drops the rest and is reported at its end.
    if (app.errorCode == dosErrorNumber(DosError::DeviceUnavailable)) {
        const PrintOutcome outcome = job.end();
        // The settings dialog hid the graph's colours before this print; with
        // no hard copy to follow they would stay hidden over the graph.
        if (app.currentMode == ModeGraphSettings) restoreHardCopyColours();
        ShowPrintOutcome(outcome, app.colour(ColourRole::Message));
        return;
    }
    ShowBusy("印刷中([ESC]で中止)", app.colour(ColourRole::Busy));
    printCurrentScreen(printSettings, commands);
    printRaw(commands.end);
    // The busy message stays on line 25 while the printer finishes.
    ShowPrintOutcome(job.end(), app.colour(ColourRole::Message));
}

Printer printerOf(int16_t printFlags) {
    const int printer = printFlags & 3;
    return printer == 0 ? Printer::PcPr201 : static_cast<Printer>(printer);
}

int sizeIndexOf(int16_t printFlags) {
    return std::min((printFlags & 12) / 4, PRINT_SIZE_COUNT - 1);
}

const PrinterCommandSet& printerCommandSet(Printer printer) {
    switch (printer) {
        case Printer::EscP:
            return ESC_P;
        case Printer::Lips:
            return LIPS;
        case Printer::PcPr201:
            break;
    }
    return PC_PR201;
}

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
