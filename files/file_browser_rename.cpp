#include "files/file_browser_rename.h"

#include "console/edit_field.h"
#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "files/file_browser_actions.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_layout.h"
#include "platform/files.h"
#include "platform/text_screen.h"
#include "shell/frame/screen_frame.h"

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
bool tryName(int index, const std::string& typed, const Key& exitKey) {
    if (exitKey == "\x1b") return true;
    if (exitKey != "\r") return false;
    FileListEntry& entry = fileListing.fileEntries[index];
    const RenameCheck check = checkNewName(typed, fileListing, index);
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
    std::string text = fileListing.fileEntries[index].name.str();
    int16_t insertMode = OVERWRITE_MODE;
    for (bool done = false; !done;) {
        console_locate(FILE_ROW, NAME_FIELD_COLUMN);
        Key exitKey;
        text = EditField(text, NAME_FIELD_WIDTH, exitKey, 0, insertMode, fieldColour(),
                         app.colour(ColourRole::TitleLine));
        done = tryName(index, text, exitKey);
    }
    console_print_at(FILE_ROW, PROMPT_COLUMN, labelColour(), std::string(PROMPT.size(), ' '));
}
