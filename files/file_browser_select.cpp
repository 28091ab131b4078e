#include <string>

#include "console/ask_key.h"
#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "files/file_browser_actions.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_listing.h"
#include "files/file_browser_path.h"
#include "files/file_browser_save_hook.h"

namespace {

constexpr std::string_view UNSAVED_QUESTION =
    "データが保存されていません。実行しますか (Y:実行 N:中止 S:保存後実行)?　N";
constexpr std::string_view QUIT_QUESTION = "ファイル読込を中止しますか (Y/N)?  N";

// After a drive or directory the highlight starts on the first item that is
// not a drive, whether or not the new directory could be read.
void listAgain(BrowserSession& session, const std::string& previousPath) {
    session.view.item = app.lastDrive + 1;
    listDirectory(listFilter(app.fileMask.view()), previousPath, session.view);
    session.view.item = std::min(session.view.item, listItemCount(fileListing, app.lastDrive));
    keepHighlightInView(session.view);
    drawFileList(session.view);
}

void enterDrive(BrowserSession& session, int drive) {
    buildCurrentPath();
    const std::string previousPath = app.currentPath;
    app.dataDrive = std::string(1, static_cast<char>('A' + drive - 1)) + ":";
    app.dataDir = "\\";
    listAgain(session, previousPath);
}

void enterDirectory(BrowserSession& session, const std::string& name) {
    buildCurrentPath();
    const std::string previousPath = app.currentPath;
    const std::string dir = app.dataDir.trimmed();
    app.dataDir = name == PARENT_DIR_NAME ? parentDir(dir) : childDir(dir, name);
    listAgain(session, previousPath);
}

void loadFile(BrowserSession& session, const FileListEntry& entry) {
    buildCurrentPath();
    app.convertedFileName = entry.name.str();
    if (readDataFile(app.currentPath + diskName(entry.name.view())) && app.cancelled == 0) {
        session.loaded = true;
        session.finished = true;
    }
}

// A document with unsaved changes is only replaced when the user says so,
// or once the save screen has written it.
bool mayReplaceDocument(BrowserSession& session) {
    if (app.unsavedChanges == 0) return true;
    const std::string answer = AskKey(UNSAVED_QUESTION, app.colour(ColourRole::Message));
    if (isAnswer(answer, 'Y')) return true;
    return isAnswer(answer, 'S') && saveBeforeLoad(session);
}

}  // namespace

ListItem highlightedItem(const BrowserSession& session) {
    return listItem(fileListing, app.lastDrive, app.listSortByDate != 0, session.view.item);
}

void selectItem(BrowserSession& session) {
    const ListItem item = highlightedItem(session);
    switch (item.kind) {
        case ItemKind::Drive:
            return enterDrive(session, item.index);
        case ItemKind::Directory:
            return enterDirectory(session, fileListing.dirNames[item.index]);
        case ItemKind::File: {
            // The entry is copied: the save screen lists its own directory.
            const FileListEntry entry = fileListing.fileEntries[item.index];
            if (mayReplaceDocument(session)) loadFile(session, entry);
            return;
        }
        case ItemKind::None:
            return;
    }
}

void askQuitBrowser(BrowserSession& session) {
    const std::string answer = AskKey(QUIT_QUESTION, app.colour(ColourRole::Message));
    if (!isAnswer(answer, 'Y')) return;
    app.fileName = session.startFileName;
    app.cancelled = -1;
    session.finished = true;
}
