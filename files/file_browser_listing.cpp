#include "files/file_browser_listing.h"

#include <vector>

#include "console/ask_key.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_list.h"
#include "files/file_browser_path.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace {

constexpr std::string_view NOT_READY_QUESTION = "ディスクが準備されていません。(R:再試行 Q:中止)?  R";

// A drive that is not ready may just lack its disk: the user may insert one
// and try again, as often as needed.
DosError enterDirectory(const std::string& dir) {
    for (;;) {
        const DosError error = dir_change(dir);
        if (error != DosError::DiskNotReady) return error;
        beep();
        beep();
        const std::string answer = AskKey(NOT_READY_QUESTION, app.colour(ColourRole::Message));
        if (isAnswer(answer, 'Q')) return error;
    }
}

void restorePath(const std::string& previousPath) {
    app.dataDrive = previousPath.substr(0, 2);
    app.dataDir = previousPath.size() > 2 ? previousPath.substr(2) : std::string("\\");
    buildCurrentPath();
}

int64_t freeSpace() {
    uint64_t bytes = 0;
    if (disk_free(app.dataDrive.view()[0], bytes) != DosError::None) return 0;
    return static_cast<int64_t>(bytes);
}

}  // namespace

std::string listErrorMessage(DosError error) {
    switch (error) {
        case DosError::DiskNotReady:
            return "";
        case DosError::DiskMediaError:
            return "ディスクが異常です ....";
        case DosError::PathFileAccessError:
            return "パス名が不適切です ....";
        case DosError::PathNotFound:
            return "パス名が見つかりません ....";
        default:
            return "読み込み時、エラーが発生しました (ERR=" + std::to_string(dosErrorNumber(error)) +
                   ") ....";
    }
}

bool listDirectory(std::string_view filter, const std::string& previousPath, ListView& view) {
    buildCurrentPath();
    clearListRows();
    clearError();
    DosError error = enterDirectory(directoryToEnter(app.currentPath));
    std::vector<DirEntry> entries;
    if (error == DosError::None) error = dir_list(app.currentPath + "*.*", entries);
    if (error != DosError::None) {
        trapError(error);
        if (const std::string message = listErrorMessage(error); !message.empty()) {
            ShowError(message, app.colour(ColourRole::Message));
        }
        restorePath(previousPath);
        drawPathField();
        drawFileList(view);
        return false;
    }
    ShowBusy("読 込 中", app.colour(ColourRole::Busy));
    fileListing = buildListing(entries, filter, app.dataDir.trimmed() == "\\");
    fileListing.freeBytes = freeSpace();
    clearMessageLine(0);
    drawListStatus();
    drawPathField();
    drawFileList(view);
    return true;
}
