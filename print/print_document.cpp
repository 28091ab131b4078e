#include "print/print_document.h"

#include <cstddef>
#include <string>

#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "document/model/mode_codes.h"
#include "document/model/print_settings.h"
#include "platform/printer.h"
#include "print/listing.h"
#include "print/print_channel.h"
#include "print/print_document_commands.h"
#include "print/print_document_graph.h"
#include "print/print_formula_lines.h"

namespace {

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

void PrintDocument(PrintSettings& printSettings) {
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
