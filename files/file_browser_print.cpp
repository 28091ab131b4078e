#include <string>

#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "files/file_browser_actions.h"
#include "files/file_browser_draw.h"
#include "platform/printer.h"

namespace {

constexpr int LIST_INDENT_COLUMN = 4;
constexpr int LINE_WIDTH = 160;  // never breaks a line of the list
constexpr std::string_view HEADING = "- FileName -  - Date -   ｢ Title ｣";

std::string printedLine(const FileListEntry& entry) {
    std::string line = entry.name.str() + "  " + entry.date;
    // The title is a field of fixed width, so the closing bracket lines up
    // down the page whatever the length of each title.
    if (isDataFileName(entry.name)) line += "   ｢" + FitText(entry.title, TITLE_BYTES) + "｣";
    return line;
}

// Stops at the first line the printer does not take.
DosError printLines() {
    DosError error = printer_text_line(HEADING, LIST_INDENT_COLUMN);
    if (error != DosError::None) return error;
    error = printer_text_line("");
    for (size_t i = 0; error == DosError::None && i < fileListing.fileEntries.size(); ++i) {
        const int index = fileListing.order(app.listSortByDate != 0)[i];
        error = printer_text_line(printedLine(fileListing.fileEntries[index]), LIST_INDENT_COLUMN);
    }
    return error;
}

}  // namespace

void printFileList() {
    loadTitles();
    ShowBusy("印  刷  中", app.colour(ColourRole::Busy));
    printer_job_begin();
    printer_set_width(LINE_WIDTH);
    printLines();
    // The busy message stays while the printer finishes; the list itself
    // stays as it is whatever the printer did.
    const PrintOutcome outcome = printer_job_end();
    clearMessageLine(0);
    ShowPrintOutcome(outcome, app.colour(ColourRole::Message));
}
