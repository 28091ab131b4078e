#include "files/save_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "console/ask_key.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "document/data_file_writer.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "document/model/mode_codes.h"
#include "files/file_browser.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_rules.h"
#include "files/save_screen_checks.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/screen_frame.h"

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
    listDirectory(listFilter(app.fileMask.view()), app.currentPath, session.listing, session.view);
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
    if (attemptSave(session.listing)) {
        session.saved = true;
        session.finished = true;
    }
}

void showColumns(SaveSession& session, int columns) {
    if (columns == session.view.columns) return;
    session.view.columns = columns;
    drawFileList(session.listing, session.view);
}

void scroll(SaveSession& session, int listColumns) {
    session.view.page += listColumns;
    drawFileList(session.listing, session.view);
}

void act(SaveSession& session, SaveCommand command) {
    switch (command) {
        case SaveCommand::Save:
            return save(session);
        case SaveCommand::Quit:
            return askQuit(session);
        case SaveCommand::Path:
            return enterSavePath(session);
        case SaveCommand::Sort:
            app.listSortByDate = app.listSortByDate != 0 ? 0 : 1;
            session.view.page = 0;
            return drawFileList(session.listing, session.view);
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

void finishSave(const SaveSession& session) {
    app.fileMask = session.previousMask;
    const SaveEnd end = saveEnd(session.requestMode, session.saved, app.currentMode);
    switch (end.followUp) {
        case SaveFollowUp::NewDocument:
        case SaveFollowUp::ClearData:
            app.nextMode = end.nextMode;
            return;
        case SaveFollowUp::EndProgram:
            endProgram();
        case SaveFollowUp::BackToGraph:
            app.nextMode = backToGraph();
            return;
        case SaveFollowUp::BackToScreen:
            app.nextMode = end.nextMode;
            // The screen that asked opens again as it was. Were the results
            // screen still the active one, the main loop would take its
            // return for the key that switches the logarithms.
            app.currentMode = ModeSave;
            return;
        case SaveFollowUp::LeftToCaller:
            return;
    }
}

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
void offerNewDirectory(const PathParts& parts, const std::string& previousPath, SaveSession& session) {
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
    listDirectory(listFilter(app.fileMask.view()), previousPath, session.listing, session.view);
}

}  // namespace

void enterSavePath(SaveSession& session) {
    const std::string text = typedPath();
    if (text.empty()) return;
    const PathParts parts = splitPathText(text);
    const std::string previousPath = app.currentPath;
    app.dataDrive = parts.drive;
    app.dataDir = parts.dir;
    app.fileMask = parts.mask;
    drawPathField();
    if (listDirectory(listFilter(app.fileMask.view()), previousPath, session.listing, session.view)) return;
    if (app.errorCode == dosErrorNumber(DosError::PathNotFound))
        offerNewDirectory(parts, previousPath, session);
}

namespace {

bool listed(const FileListing& listing, const text12& name) {
    return std::any_of(listing.fileEntries.begin(), listing.fileEntries.end(),
                       [&name](const FileListEntry& entry) { return entry.name == name; });
}

// A file of the name may be there without being listed: under another mask,
// or typed with blanks the list does not show. It is asked about all the
// same, so that nothing is overwritten unasked.
DosError nameTaken(const FileListing& listing, const std::string& path, bool& taken) {
    taken = listed(listing, app.fileName);
    if (taken) return DosError::None;
    return fileExists(path, taken);
}

bool overwriteAgreed() {
    const std::string answer = AskKey(ASK_OVERWRITE, app.colour(ColourRole::Message));
    return isAnswer(answer, 'Y');
}

// The steps up to the write; false when the user would rather not
// overwrite, which needs no message.
bool checkBeforeWriting(const FileListing& listing, const std::string& name) {
    trapError(dir_change(directoryToEnter(app.currentPath)));
    if (errorRaised()) return true;
    bool taken = false;
    trapError(nameTaken(listing, app.currentPath + name, taken));
    if (errorRaised()) return true;
    if (taken && !overwriteAgreed()) return false;
    if (listing.fileCount() >= MAX_LISTED_FILES) trapError(DosError::DirectoryFull);
    return true;
}

}  // namespace

bool attemptSave(const FileListing& listing) {
    clearError();
    buildCurrentPath();
    const std::string name = diskName(app.fileName.view());
    if (!checkBeforeWriting(listing, name)) return false;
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

DosError fileExists(const std::string& path, bool& exists) {
    exists = false;
    FileHandle handle = NO_FILE;
    const DosError error = file_open(handle, path, FileMode::Input);
    if (error == DosError::FileNotFound) return DosError::None;
    if (error != DosError::None) return error;
    exists = true;
    return file_close(handle);
}

DosError saveDocumentFile(const std::string& directory, std::string_view name, const Document& d) {
    FileHandle handle = NO_FILE;
    DosError error = file_open(handle, directory + std::string(name), FileMode::Replace);
    if (error != DosError::None) return error;
    error = writeDataFileHeader(handle);
    if (error == DosError::None) error = writeDataFile(handle, d);
    if (error == DosError::None) error = writeDataLines(handle, d);
    if (error == DosError::None) return file_commit(handle);
    file_close(handle);
    return error;
}
