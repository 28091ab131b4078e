#include <algorithm>
#include <string>
#include <string_view>

#include "console/ask_key.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "files/file_browser_list.h"
#include "files/file_browser_path.h"
#include "files/save_screen_checks.h"
#include "files/save_screen_session.h"
#include "files/save_screen_write.h"
#include "platform/files.h"

namespace {

bool listed(const text12& name) {
    return std::any_of(fileListing.fileEntries.begin(), fileListing.fileEntries.end(),
                       [&name](const FileListEntry& entry) { return entry.name == name; });
}

// A file of the name may be there without being listed: under another mask,
// or typed with blanks the list does not show. It is asked about all the
// same, so that nothing is overwritten unasked.
DosError nameTaken(const std::string& path, bool& taken) {
    taken = listed(app.fileName);
    if (taken) return DosError::None;
    return fileExists(path, taken);
}

bool overwriteAgreed() {
    const std::string answer = AskKey(ASK_OVERWRITE, app.colour(ColourRole::Message));
    return isAnswer(answer, 'Y');
}

// The steps up to the write; false when the user would rather not
// overwrite, which needs no message.
bool checkBeforeWriting(const std::string& name) {
    trapError(dir_change(directoryToEnter(app.currentPath)));
    if (errorRaised()) return true;
    bool taken = false;
    trapError(nameTaken(app.currentPath + name, taken));
    if (errorRaised()) return true;
    if (taken && !overwriteAgreed()) return false;
    if (fileListing.fileCount() >= MAX_LISTED_FILES) trapError(DosError::DirectoryFull);
    return true;
}

}  // namespace

bool attemptSave() {
    clearError();
    buildCurrentPath();
    const std::string name = diskName(app.fileName.view());
    if (!checkBeforeWriting(name)) return false;
    if (!errorRaised()) {
        ShowBusy("保 存 中", app.colour(ColourRole::Message));
        trapError(saveDocumentFile(app.currentPath, name));
    }
    if (errorRaised()) {
        ShowError(saveErrorMessage(app.errorCode), app.colour(ColourRole::Message));
        return false;
    }
    app.unsavedChanges = 0;
    return true;
}
