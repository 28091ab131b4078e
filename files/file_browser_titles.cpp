#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_list.h"
#include "platform/files.h"

namespace {

// The graph title is the second field of a data file. A file that cannot be
// read keeps the title it had, so one bad file does not stop the list.
void readTitle(FileListEntry& entry) {
    FileHandle handle = NO_FILE;
    clearError();
    if (DosError error = file_open(handle, app.currentPath + diskName(entry.name.view()), FileMode::Input);
        error != DosError::None) {
        trapError(error);
        return;
    }
    std::string header;
    std::string title;
    DosError error = file_input_string(handle, header);
    if (error == DosError::None) error = file_input_string(handle, title);
    file_close(handle);
    if (error != DosError::None) {
        trapError(error);
        return;
    }
    entry.title = trimRight(FitText(title, TITLE_BYTES));
}

}  // namespace

void loadTitles() {
    if (fileListing.titlesLoaded) return;
    ShowBusy("読 込 中", app.colour(ColourRole::Busy));
    buildCurrentPath();
    for (FileListEntry& entry : fileListing.fileEntries) {
        if (isDataFileName(entry.name)) {
            readTitle(entry);
        } else {
            entry.title.clear();
        }
    }
    clearError();
    fileListing.titlesLoaded = true;
    clearMessageLine(0);
}
