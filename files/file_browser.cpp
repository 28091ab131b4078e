#include "files/file_browser.h"

#include <algorithm>

#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "files/file_browser_actions.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_edit_path.h"
#include "files/file_browser_keys.h"
#include "files/file_browser_layout.h"
#include "files/file_browser_listing.h"
#include "platform/clock.h"
#include "platform/keyboard.h"

namespace {

int totalItems() {
    return listItemCount(fileListing, app.lastDrive);
}

// Redraws the list with the highlight on an item that exists and in view.
void showList(BrowserSession& session) {
    ListView& view = session.view;
    view.item = std::clamp(view.item, 1, std::max(totalItems(), 1));
    keepHighlightInView(view);
    drawFileList(view);
}

void highlightFirstAfterDrives(BrowserSession& session) {
    session.view.item = app.lastDrive + 1;
    showList(session);
}

void enterPath(BrowserSession& session) {
    if (editPath(session.view) == PathEntry::Escaped) {
        if (app.cancelled != 0) session.finished = true;
        return;
    }
    highlightFirstAfterDrives(session);
}

// The highlight keeps its place on the screen while the list starts again
// from its first column in the other order.
void toggleOrder(BrowserSession& session) {
    app.listSortByDate = app.listSortByDate != 0 ? 0 : 1;
    session.view.item -= session.view.page * ITEMS_PER_LIST_COLUMN;
    session.view.page = 0;
    showList(session);
}

void showColumns(BrowserSession& session, int columns) {
    if (columns == session.view.columns) return;
    setColumns(session.view, columns);
    showList(session);
}

void move(BrowserSession& session, Motion motion) {
    const int page = session.view.page;
    moveHighlight(session.view, motion, totalItems());
    if (session.view.page != page) showList(session);
}

// Keys that act on a file only beep on a drive or directory.
void onFile(BrowserSession& session, void (*action)(BrowserSession&)) {
    if (highlightedItem(session).kind != ItemKind::File) {
        beep();
        beep();
        return;
    }
    action(session);
}

void act(BrowserSession& session, BrowserCommand command) {
    switch (command) {
        case BrowserCommand::Select:
            return selectItem(session);
        case BrowserCommand::Quit:
            return askQuitBrowser(session);
        case BrowserCommand::Path:
            return enterPath(session);
        case BrowserCommand::Rename:
            return onFile(session, &renameHighlightedFile);
        case BrowserCommand::Delete:
            return onFile(session, &deleteHighlightedFile);
        case BrowserCommand::Print:
            return printFileList();
        case BrowserCommand::Sort:
            return toggleOrder(session);
        case BrowserCommand::Convert:
            return convertHighlightedFile(session);
        case BrowserCommand::OneColumn:
            return showColumns(session, 1);
        case BrowserCommand::ThreeColumns:
            return showColumns(session, 3);
        case BrowserCommand::FiveColumns:
            return showColumns(session, 5);
        case BrowserCommand::Up:
            return move(session, Motion::Up);
        case BrowserCommand::Down:
            return move(session, Motion::Down);
        case BrowserCommand::Left:
            return move(session, Motion::Left);
        case BrowserCommand::Right:
            return move(session, Motion::Right);
        case BrowserCommand::RollUp:
            return move(session, Motion::RollUp);
        case BrowserCommand::RollDown:
            return move(session, Motion::RollDown);
        case BrowserCommand::None:
            return;
    }
}

void start(BrowserSession& session) {
    session.requestedMode = app.nextMode;
    session.startFileName = app.fileName;
    const int columns = app.listColumns;
    session.view.columns = columns == 1 || columns == 5 ? columns : 3;
    app.cancelled = 0;
    // A listing left from before may be of another directory; a directory
    // that cannot be read must not show its files as if they were there.
    fileListing = FileListing{};
    drawFileScreen(ModeLoad);
    buildCurrentPath();
    listDirectory(listFilter(app.fileMask.view()), app.currentPath, session.view);
    if (fileListing.dirCount() == 0 && fileListing.fileCount() == 0) {
        enterPath(session);
    } else {
        highlightFirstAfterDrives(session);
    }
}

}  // namespace

void runFileBrowser() {
    BrowserSession session;
    start(session);
    while (!session.finished) {
        drawBrowserKeyMenu();
        drawListItem(session.view, session.view.item, true);
        drawFileField(itemDetailText(fileListing, highlightedItem(session)));
        const Key key = key_wait();
        drawListItem(session.view, session.view.item, false);
        act(session, browserCommand(key));
    }
    finishBrowser(session);
}
