#include <optional>
#include <string>
#include <string_view>

#include "console/ask_key.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_edit_path.h"
#include "files/file_browser_layout.h"
#include "files/file_browser_list.h"
#include "files/file_browser_listing.h"
#include "files/file_browser_path.h"
#include "files/save_screen_checks.h"
#include "files/save_screen_session.h"
#include "platform/files.h"
#include "platform/text_screen.h"

namespace {

constexpr std::string_view MAKE_DIRECTORY_QUESTION = "新しくディレクトリーを作成しますか (Y/N)?  N";

// The path field as the load screen edits it; empty when the path was left
// unchanged or ESC gave the old text back.
std::string typedPath() {
    buildCurrentPath();
    const std::string oldText = app.currentPath + app.fileMask.trimmed();
    const std::optional<std::string> text = editPathField(oldText);
    return text && *text != oldText ? *text : "";
}

// A directory the user names for saving may be one still to be made.
void offerNewDirectory(const PathParts& parts, const std::string& previousPath, ListView& view) {
    const std::string answer = AskKey(MAKE_DIRECTORY_QUESTION, app.colour(ColourRole::Message));
    if (!isAnswer(answer, 'Y')) return;
    clearError();
    trapError(dir_make(directoryToEnter(parts.drive + parts.dir)));
    if (errorRaised()) {
        ShowError(makeDirectoryErrorMessage(app.errorCode), app.colour(ColourRole::Message));
        return;
    }
    app.dataDrive = parts.drive;
    app.dataDir = parts.dir;
    drawPathField();
    listDirectory(listFilter(app.fileMask.view()), previousPath, view);
}

}  // namespace

void enterSavePath(ListView& view) {
    const std::string text = typedPath();
    if (text.empty()) return;
    const PathParts parts = splitPathText(text);
    const std::string previousPath = app.currentPath;
    app.dataDrive = parts.drive;
    app.dataDir = parts.dir;
    app.fileMask = parts.mask;
    drawPathField();
    if (listDirectory(listFilter(app.fileMask.view()), previousPath, view)) return;
    if (app.errorCode == dosErrorNumber(DosError::PathNotFound)) offerNewDirectory(parts, previousPath, view);
}
