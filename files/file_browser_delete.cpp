#include <string>

#include "console/ask_key.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "files/file_browser_actions.h"
#include "files/file_browser_draw.h"
#include "platform/files.h"

namespace {

constexpr std::string_view DELETE_QUESTION = "削除します (Y/N)?  N";

// A file that stays on the disk stays in the list; the user learns why.
std::string deleteErrorMessage(DosError error) {
    if (error == DosError::DiskNotReady || error == DosError::DeviceUnavailable) {
        return "ディスクが準備されていません ....";
    }
    return "ファイルを削除できません (ERR=" + std::to_string(dosErrorNumber(error)) + ") ....";
}

}  // namespace

void deleteHighlightedFile(BrowserSession& session) {
    const std::string answer = AskKey(DELETE_QUESTION, app.colour(ColourRole::Message));
    if (!isAnswer(answer, 'Y')) return;
    const int index = highlightedItem(session).index;
    buildCurrentPath();
    clearError();
    const std::string path = app.currentPath + diskName(fileListing.fileEntries[index].name.view());
    // The desktop's trash keeps the file for the user to restore; only a
    // disk without one loses it for good.
    bool trashed = false;
    trapError(file_trash(path, trashed));
    if (!errorRaised() && !trashed) trapError(file_delete(path));
    if (errorRaised()) {
        ShowError(deleteErrorMessage(static_cast<DosError>(app.errorCode)), app.colour(ColourRole::Message));
        return;
    }
    removeFileEntry(fileListing, index);
    ListView& view = session.view;
    view.item = std::min(view.item, listItemCount(fileListing, app.lastDrive));
    keepHighlightInView(view);
    drawFileList(view);
    // The free space is left as it was listed.
    drawListStatus();
    if (fileListing.fileCount() == 0) drawFileField("");
}
