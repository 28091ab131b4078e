#include "files/save_screen.h"

#include <string>
#include <string_view>

#include "console/ask_key.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_layout.h"
#include "files/file_browser_list.h"
#include "files/file_browser_listing.h"
#include "files/save_screen_checks.h"
#include "files/save_screen_session.h"
#include "platform/clock.h"
#include "platform/text_screen.h"

namespace {

constexpr std::string_view QUIT_QUESTION = "ファイル保存を中止しますか (Y/N)?  N";

void start(SaveSession& session) {
    session.requestMode = app.nextMode;
    session.previousMask = app.fileMask;
    session.name = app.fileName.str().substr(0, SAVE_NAME_BYTES);
    app.fileMask = DATA_FILE_MASK;
    app.cancelled = 0;
    drawFileScreen(ModeSave);
    drawNameRow(session.name);
    buildCurrentPath();
    // A list left by the load screen is of another directory and mask; an
    // unreadable data directory shows none rather than that one.
    fileListing = FileListing{};
    listDirectory(listFilter(app.fileMask.view()), app.currentPath, session.view);
}

void askQuit(SaveSession& session) {
    const std::string answer = AskKey(QUIT_QUESTION, app.colour(ColourRole::Message));
    if (!isAnswer(answer, 'Y')) return;
    app.cancelled = -1;
    session.finished = true;
}

// The name becomes the file name before anything else is tried, so that it
// stays the document's name even when the save then fails or is given up.
void save(SaveSession& session) {
    if (saveNameRefused(session.name)) {
        ShowError(saveNameErrorText(), app.colour(ColourRole::Message));
        return;
    }
    app.fileName = saveFileNameOf(session.name);
    session.name = app.fileName.str().substr(0, SAVE_NAME_BYTES);
    drawNameRow(session.name);
    if (attemptSave()) {
        session.saved = true;
        session.finished = true;
    }
}

void showColumns(SaveSession& session, int columns) {
    if (columns == session.view.columns) return;
    session.view.columns = columns;
    drawFileList(session.view);
}

void scroll(SaveSession& session, int listColumns) {
    session.view.page += listColumns;
    drawFileList(session.view);
}

void act(SaveSession& session, SaveCommand command) {
    switch (command) {
        case SaveCommand::Save:
            return save(session);
        case SaveCommand::Quit:
            return askQuit(session);
        case SaveCommand::Path:
            return enterSavePath(session.view);
        case SaveCommand::Sort:
            app.listSortByDate = app.listSortByDate != 0 ? 0 : 1;
            session.view.page = 0;
            return drawFileList(session.view);
        case SaveCommand::OneColumn:
            return showColumns(session, 1);
        case SaveCommand::ThreeColumns:
            return showColumns(session, 3);
        case SaveCommand::FiveColumns:
            return showColumns(session, 5);
        case SaveCommand::RollUp:
            return scroll(session, 1);
        case SaveCommand::RollDown:
            return scroll(session, -1);
        case SaveCommand::Refused:
            return beep();
    }
}

}  // namespace

void runSaveScreen() {
    SaveSession session;
    start(session);
    while (!session.finished) {
        drawSaveKeyBar();
        console_locate(FILE_ROW, FIELD_COLUMN);
        Key exitKey;
        session.name = EditField(session.name, SAVE_NAME_BYTES, exitKey, 0, session.insertMode, fieldColour(),
                                 app.colour(ColourRole::TitleLine));
        act(session, saveCommand(exitKey));
    }
    finishSave(session);
}
