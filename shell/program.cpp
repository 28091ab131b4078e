#include "shell/program.h"

#include "analysis/data_sheet.h"
#include "analysis/sheet_clipboard.h"
#include "document/data_file_writer.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/mode_codes.h"
#include "files/text_conversion.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "shell/frame/command_bar.h"
#include "shell/main_loop.h"

namespace {
constexpr int RECOVERY_NAME_TRIES = 9;

std::string digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

DosError writeDocument(FileHandle handle) {
    if (const DosError e = writeDataFileHeader(handle); e != DosError::None) return e;
    if (const DosError e = writeDataFile(handle); e != DosError::None) return e;
    return writeDataLines(handle);
}

// Of the screens the command bar runs over, the results table is the one
// with text to give out.
void copyUnderTheBar() {
    if (app.currentMode != ModeResults) return;
    if (!clipboard_set_text(resultsClipboardText(doc, app))) beep();
}
}  // namespace

std::string recoveryCopyName(const text12& fileName, const std::string& date, const std::string& time,
                             int attempt) {
    std::string base = trimRight(fileName.view().substr(0, 8));
    if (base.empty()) base = "NEW_FILE";
    std::string name = base + "-" + digitsOf(date) + "-" + digitsOf(time);
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name + ".QD3";
}

std::string keepUnsavedDocument(std::string& error) {
    writeBackOpenSheet();
    if (app.unsavedChanges == 0) return "";
    const std::string dir = recovery_directory();
    if (dir.empty()) {
        error = "no home directory";
        return "";
    }
    const std::string date = system_date_text();
    const std::string time = system_time_text();
    FileHandle handle = NO_FILE;
    std::string hostPath;
    DosError e = DosError::FileAlreadyExists;
    for (int attempt = 1; attempt <= RECOVERY_NAME_TRIES && e == DosError::FileAlreadyExists; ++attempt) {
        e = file_create_outside(handle, dir, recoveryCopyName(app.fileName, date, time, attempt), hostPath);
    }
    if (e == DosError::None) {
        e = writeDocument(handle);
        const DosError closed = file_close_outside(handle);
        if (e == DosError::None) e = closed;
    }
    if (e != DosError::None) {
        error = "error " + std::to_string(dosErrorNumber(e)) +
                (hostPath.empty() ? " in " + dir : " writing " + hostPath);
        return "";
    }
    return hostPath;
}

void ProgramMain() {
    // A run ended from outside keeps what the user has not saved.
    machine_set_recovery(&keepUnsavedDocument);
    // The reader sits below the files layer, so the conversion it hands
    // foreign files to is made known to it before anything is loaded.
    installTextConversion();
    setCommandBarCopy(&copyUnderTheBar);
    MainLoop();
}
