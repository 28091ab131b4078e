#include "files/file_browser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/data_sheet.h"
#include "console/ask_key.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "document/model/mode_codes.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_rules.h"
#include "files/save_screen.h"
#include "files/text_conversion.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/screen_frame.h"

namespace {

int totalItems(const BrowserSession& session) {
    return listItemCount(session.listing, app.lastDrive);
}

// Redraws the list with the highlight on an item that exists and in view.
void showList(BrowserSession& session) {
    ListView& view = session.view;
    view.item = std::clamp(view.item, 1, std::max(totalItems(session), 1));
    keepHighlightInView(view);
    drawFileList(session.listing, view);
}

void highlightFirstAfterDrives(BrowserSession& session) {
    session.view.item = app.lastDrive + 1;
    showList(session);
}

void enterPath(BrowserSession& session) {
    if (editPath(session.listing, session.view) == PathEntry::Escaped) {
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
    moveHighlight(session.view, motion, totalItems(session));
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
            return printFileList(session.listing);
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
    drawFileScreen(ModeLoad);
    buildCurrentPath();
    listDirectory(listFilter(app.fileMask.view()), app.currentPath, session.listing, session.view);
    if (session.listing.dirCount() == 0 && session.listing.fileCount() == 0) {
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
        drawListItem(session.listing, session.view, session.view.item, true);
        drawFileField(itemDetailText(session.listing, highlightedItem(session)));
        const Key key = key_wait();
        drawListItem(session.listing, session.view, session.view.item, false);
        act(session, browserCommand(key));
    }
    finishBrowser(session);
}

namespace {

constexpr std::string_view UNSAVED_QUESTION =
    "データが保存されていません。実行しますか (Y:実行 N:中止 S:保存後実行)?　N";
constexpr std::string_view QUIT_QUESTION = "ファイル読込を中止しますか (Y/N)?  N";

// After a drive or directory the highlight starts on the first item that is
// not a drive, whether or not the new directory could be read.
void listAgain(BrowserSession& session, const std::string& previousPath) {
    session.view.item = app.lastDrive + 1;
    listDirectory(listFilter(app.fileMask.view()), previousPath, session.listing, session.view);
    session.view.item = std::min(session.view.item, listItemCount(session.listing, app.lastDrive));
    keepHighlightInView(session.view);
    drawFileList(session.listing, session.view);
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
    return listItem(session.listing, app.lastDrive, app.listSortByDate != 0, session.view.item);
}

void selectItem(BrowserSession& session) {
    const ListItem item = highlightedItem(session);
    switch (item.kind) {
        case ItemKind::Drive:
            return enterDrive(session, item.index);
        case ItemKind::Directory:
            return enterDirectory(session, session.listing.dirNames[item.index]);
        case ItemKind::File: {
            const FileListEntry entry = session.listing.fileEntries[item.index];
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

namespace {

int16_t modeAfterLoad(const BrowserSession& session) {
    if (session.requestedMode != ModeLoadDraw) return ModeUpdate;
    if (app.recalcFlags != 0) runCalculation();
    return ModeDraw;
}

int16_t backToInitialMenu() {
    console_clear(ClearKind::TextAndGraphics);
    ShowTitleLine(ModeInitialMenu, 0);
    return InitialMenu();
}

int16_t modeAfterGivingUp() {
    switch (app.currentMode) {
        case ModeInitialMenu:
            return backToInitialMenu();
        case ModeGraphSettings:
            return backToGraph();
        case ModeNew:
            return ModeUpdate;
        // A load whose screen has not opened yet: its document is shown on
        // the data sheet, rather than the browser opening again.
        case ModeLoad:
            return ModeUpdate;
        default:
            return app.currentMode;
    }
}

}  // namespace

// The plot keeps its picture on the second page, from where the graph comes
// back as it was before the list covered it.
int16_t backToGraph() {
    console_text_window(-1, -1);
    console_clear(ClearKind::TextWindow);
    gfx_copy_page(1, 0);
    ShowTitleLine(ModeGraphSettings, 0);
    return CommandBar();
}

void finishBrowser(BrowserSession& session) {
    app.listColumns = static_cast<int16_t>(session.view.columns);
    if (!session.loaded) app.fileName = session.startFileName;
    app.nextMode = session.loaded ? modeAfterLoad(session) : modeAfterGivingUp();
}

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
    FileListing& listing = session.listing;
    const std::string path = app.currentPath + diskName(listing.fileEntries[index].name.view());
    // The desktop's trash keeps the file for the user to restore; only a
    // disk without one loses it for good.
    bool trashed = false;
    trapError(file_trash(path, trashed));
    if (!errorRaised() && !trashed) trapError(file_delete(path));
    if (errorRaised()) {
        ShowError(deleteErrorMessage(static_cast<DosError>(app.errorCode)), app.colour(ColourRole::Message));
        return;
    }
    removeFileEntry(listing, index);
    ListView& view = session.view;
    view.item = std::min(view.item, listItemCount(listing, app.lastDrive));
    keepHighlightInView(view);
    drawFileList(listing, view);
    // The free space is left as it was listed.
    drawListStatus(listing);
    if (listing.fileCount() == 0) drawFileField("");
}

namespace {

constexpr int PROMPT_COLUMN = 43;
constexpr int NAME_FIELD_COLUMN = 56;
constexpr int NAME_FIELD_WIDTH = 12;
constexpr std::string_view PROMPT = "→ 新ﾌｧｲﾙ名 [            ]";
constexpr std::string_view BAD_NAME_MESSAGE = "ファイル名が不適当です　.....";
constexpr std::string_view NAME_TAKEN_MESSAGE = "同名のファイルがあります .....";
constexpr size_t BASE_BYTES = 8;

DosError renameOnDisk(const FileListEntry& entry, const std::string& newName) {
    buildCurrentPath();
    clearError();
    trapError(
        file_rename(app.currentPath + diskName(entry.name.view()), app.currentPath + diskName(newName)));
    return errorRaised() ? static_cast<DosError>(app.errorCode) : DosError::None;
}

// True when the dialog is done: renamed, unchanged or left with ESC.
bool tryName(FileListing& listing, int index, const std::string& typed, const Key& exitKey) {
    if (exitKey == "\x1b") return true;
    if (exitKey != "\r") return false;
    FileListEntry& entry = listing.fileEntries[index];
    const RenameCheck check = checkNewName(typed, listing, index);
    switch (check.verdict) {
        case RenameVerdict::Unchanged:
            return true;
        case RenameVerdict::NameTaken:
            ShowError(NAME_TAKEN_MESSAGE, app.colour(ColourRole::Message));
            return false;
        case RenameVerdict::Rename: {
            const DosError error = renameOnDisk(entry, check.newName);
            if (error == DosError::None) {
                entry.name = check.newName;
                return true;
            }
            // A file the list does not show (another mask) may hold the
            // name; it is never replaced, and the user is told why.
            if (error == DosError::FileAlreadyExists) {
                ShowError(NAME_TAKEN_MESSAGE, app.colour(ColourRole::Message));
                return false;
            }
            ShowError(BAD_NAME_MESSAGE, app.colour(ColourRole::Message));
            return false;
        }
        case RenameVerdict::NoPoint:
            ShowError(BAD_NAME_MESSAGE, app.colour(ColourRole::Message));
            return false;
    }
    return false;
}

}  // namespace

RenameCheck checkNewName(std::string_view typed, const FileListing& listing, int entryIndex) {
    // Blanks inside a name are padding to the disk, so the list shows the
    // name the disk will hold.
    const std::string name = diskName(sjisUpperCase(typed));
    const size_t point = name.find('.');
    if (point == std::string::npos) return {};
    std::string base = name.substr(0, point);
    if (base.size() < BASE_BYTES) base.resize(BASE_BYTES, ' ');
    RenameCheck check{RenameVerdict::Rename, base + name.substr(point)};
    for (int i = 0; i < listing.fileCount(); ++i) {
        if (listing.fileEntries[i].name.str() != check.newName) continue;
        check.verdict = i == entryIndex ? RenameVerdict::Unchanged : RenameVerdict::NameTaken;
    }
    return check;
}

void renameHighlightedFile(BrowserSession& session) {
    const int index = highlightedItem(session).index;
    console_print_at(FILE_ROW, PROMPT_COLUMN, labelColour(), PROMPT);
    std::string text = session.listing.fileEntries[index].name.str();
    int16_t insertMode = OVERWRITE_MODE;
    for (bool done = false; !done;) {
        console_locate(FILE_ROW, NAME_FIELD_COLUMN);
        Key exitKey;
        text = EditField(text, NAME_FIELD_WIDTH, exitKey, 0, insertMode, fieldColour(),
                         app.colour(ColourRole::TitleLine));
        done = tryName(session.listing, index, text, exitKey);
    }
    console_print_at(FILE_ROW, PROMPT_COLUMN, labelColour(), std::string(PROMPT.size(), ' '));
}

namespace {

constexpr int LIST_INDENT_COLUMN = 4;
constexpr int LINE_WIDTH = 160;  // never breaks a line of the list
constexpr std::string_view HEADING = "- FileName -  - Date -   ｢ Title ｣";

std::string printedLine(const FileListEntry& entry) {
    std::string line = entry.name.str() + "  " + entry.date;
    // The title is a field of fixed width, so the closing bracket lines up
    // down the page whatever the length of each title.
    if (isDataFileName(entry.name)) line += "   ｢" + FitText(entry.title, TITLE_BYTES) + "｣";
    return line;
}

// Stops at the first line the printer does not take.
DosError printLines(const FileListing& listing) {
    DosError error = printer_text_line(HEADING, LIST_INDENT_COLUMN);
    if (error != DosError::None) return error;
    error = printer_text_line("");
    for (size_t i = 0; error == DosError::None && i < listing.fileEntries.size(); ++i) {
        const int index = listing.order(app.listSortByDate != 0)[i];
        error = printer_text_line(printedLine(listing.fileEntries[index]), LIST_INDENT_COLUMN);
    }
    return error;
}

}  // namespace

void printFileList(FileListing& listing) {
    loadTitles(listing);
    ShowBusy("印  刷  中", app.colour(ColourRole::Busy));
    printer_job_begin();
    printer_set_width(LINE_WIDTH);
    printLines(listing);
    // The busy message stays while the printer finishes; the list itself
    // stays as it is whatever the printer did.
    const PrintOutcome outcome = printer_job_end();
    clearMessageLine(0);
    ShowPrintOutcome(outcome, app.colour(ColourRole::Message));
}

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

void loadTitles(FileListing& listing) {
    if (listing.titlesLoaded) return;
    ShowBusy("読 込 中", app.colour(ColourRole::Busy));
    buildCurrentPath();
    for (FileListEntry& entry : listing.fileEntries) {
        if (isDataFileName(entry.name)) {
            readTitle(entry);
        } else {
            entry.title.clear();
        }
    }
    clearError();
    listing.titlesLoaded = true;
    clearMessageLine(0);
}

namespace {

bool isKey(const Key& key, KeyNumber number) {
    return is_special_key(key, number);
}

}  // namespace

std::optional<std::string> editPathField(const std::string& oldText) {
    std::string text = oldText;
    int16_t insertMode = OVERWRITE_MODE;
    for (;;) {
        console_locate(PATH_ROW, FIELD_COLUMN);
        Key exitKey;
        text = EditField(text, PATH_FIELD_WIDTH, exitKey, 0, insertMode, fieldColour(),
                         app.colour(ColourRole::TitleLine));
        if (exitKey == "\x1b") {
            drawPathField();
            return std::nullopt;
        }
        if (exitKey == "\r" || isKey(exitKey, KeyNumber::Down)) return text;
    }
}

PathEntry editPath(FileListing& listing, ListView& view) {
    buildCurrentPath();
    const std::string oldText = app.currentPath + app.fileMask.trimmed();
    const std::optional<std::string> text = editPathField(oldText);
    if (!text) {
        if (listing.fileCount() == 0) app.cancelled = -1;
        return PathEntry::Escaped;
    }
    if (*text == oldText) return PathEntry::Unchanged;
    const PathParts parts = splitPathText(*text);
    const std::string previousPath = app.currentPath;
    app.dataDrive = parts.drive;
    app.dataDir = parts.dir;
    app.fileMask = parts.mask;
    drawPathField();
    listDirectory(listFilter(app.fileMask.view()), previousPath, listing, view);
    return PathEntry::Listed;
}

// Only a file that is not already a data file can be converted into one.
void convertHighlightedFile(BrowserSession& session) {
    const ListItem item = highlightedItem(session);
    if (item.kind != ItemKind::File || isDataFileName(session.listing.fileEntries[item.index].name)) {
        beep();
        beep();
        return;
    }
    const text12 name = session.listing.fileEntries[item.index].name;
    convertTextFileIntoList(name, session.listing, session.view);
}

namespace {

int datePart(const std::string& date, std::size_t at, std::size_t length) {
    int value = 0;
    if (date.size() >= at + length) std::from_chars(date.data() + at, date.data() + at + length, value);
    return value;
}

// Dated today by the machine clock ("YYYY/MM/DD"), sized as the disk has it.
FileListEntry newFileEntry(const text12& name, const std::string& dosPath) {
    FileListEntry entry;
    entry.name = name;
    const std::string today = system_date_text();
    const int year = datePart(today, 0, 4);
    const int month = datePart(today, 5, 2);
    const int day = datePart(today, 8, 2);
    entry.date = fileDateText(year, month, day);
    entry.sortDate = year * 10000 + month * 100 + day;
    std::vector<DirEntry> found;
    if (dir_list(dosPath, found) == DosError::None && found.size() == 1) {
        entry.size = fileSizeText(found[0].size_bytes);
    }
    return entry;
}

// The new file stands behind all others in both orders until the
// directory is listed again.
void appendFileEntry(FileListing& listing, FileListEntry entry) {
    const int index = listing.fileCount();
    listing.fileEntries.push_back(std::move(entry));
    listing.nameOrder.push_back(index);
    listing.dateOrder.push_back(index);
}

}  // namespace

void convertTextFileIntoList(const text12& fileName, FileListing& listing, ListView& view) {
    buildCurrentPath();
    TextConversionRun run;
    run.mode = CONVERT_TO_NEW_FILE;
    run.textPath = app.currentPath + diskName(fileName.view());
    run.textName = fileName.str();
    for (const FileListEntry& entry : listing.fileEntries) run.listedNames.push_back(entry.name);
    const TextConversionResult result = convertTextFile(run);
    // A full list takes no more files; the new one is on the disk all the same.
    if (result.converted && listing.fileCount() < MAX_LISTED_FILES) {
        appendFileEntry(listing, newFileEntry(result.newFileName, result.outputPath));
    }
    drawFileList(listing, view);
    drawListStatus(listing);
}

namespace {

// The save screen lists, and may move to, a directory of its own; the
// browser has to find its own path again afterwards.
struct BrowserPlace {
    text2 drive;
    text30 dir;
    text5 mask;
};

BrowserPlace currentPlace() {
    return BrowserPlace{app.dataDrive, app.dataDir, app.fileMask};
}

void returnTo(const BrowserPlace& place) {
    app.dataDrive = place.drive;
    app.dataDir = place.dir;
    app.fileMask = place.mask;
    buildCurrentPath();
}

void redrawBrowser(BrowserSession& session) {
    drawFileScreen(ModeLoad);
    drawListStatus(session.listing);
    drawFileList(session.listing, session.view);
}

}  // namespace

bool saveBeforeLoad(BrowserSession& session) {
    const BrowserPlace place = currentPlace();
    // With the load still in nextMode the save screen leaves what follows,
    // and the display, to the browser.
    const int16_t nextMode = app.nextMode;
    app.nextMode = session.requestedMode;
    runSaveScreen();
    app.nextMode = nextMode;
    const bool saved = app.unsavedChanges == 0;
    // Giving up the save is not giving up the browser.
    app.cancelled = 0;
    // The browser puts its start name back when nothing is loaded; the name
    // given in the save screen belongs to the document from now on.
    session.startFileName = app.fileName;
    returnTo(place);
    redrawBrowser(session);
    return saved;
}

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

bool listDirectory(std::string_view filter, const std::string& previousPath, FileListing& listing,
                   ListView& view) {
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
        drawFileList(listing, view);
        return false;
    }
    ShowBusy("読 込 中", app.colour(ColourRole::Busy));
    listing = buildListing(entries, filter, app.dataDir.trimmed() == "\\");
    listing.freeBytes = freeSpace();
    clearMessageLine(0);
    drawListStatus(listing);
    drawPathField();
    drawFileList(listing, view);
    return true;
}
