#pragma once
// The load screen: the file browser of modes 6 and 16.

#include <cstdint>
#include <string>
#include <string_view>

#include "document/model/fixed_text.h"
#include "files/file_browser_rules.h"
#include "platform/dos_error.h"

// Lists the data directory, lets the user walk drives and directories,
// rename, delete, print the list and convert text files, and loads the file
// chosen. Leaves nextMode set for what follows.
void runFileBrowser();

// Where the browser hands over to the save screen when the user answers S to
// the question before a load.
struct BrowserSession;

// Runs the save flow before a load. True when the document was saved and the
// load may go ahead; a save given up keeps the document and the user is back
// at the list. Either way the data directory, the listing and the browser's
// screen are as they were, and the name the save gave the document stays
// when the browser ends without a load.
bool saveBeforeLoad(BrowserSession& session);

// Where the browser hands a text file to the text conversion (key F).
// Converts the listed text file fileName of the data directory into a new
// data file there and adds it to listing; redraws the list in view.
// Leaves errorFlag set when nothing was made and cancelled when the user
// gave up.
void convertTextFileIntoList(const text12& fileName, FileListing& listing, ListView& view);

// What the keys of the file browser do, one procedure each.
struct BrowserSession {
    ListView view;
    FileListing listing;        // of the data directory as last read
    text12 startFileName;       // fileName when the browser was opened
    int16_t requestedMode = 0;  // 6 load, 16 load and draw
    bool loaded = false;
    bool finished = false;
};

// The item under the highlight as the list holds it.
ListItem highlightedItem(const BrowserSession& session);

// Enter: a drive or directory is listed, a file is loaded.
void selectItem(BrowserSession& session);
// f･1, ESC, Q: asks before giving up the load.
void askQuitBrowser(BrowserSession& session);
void renameHighlightedFile(BrowserSession& session);
void deleteHighlightedFile(BrowserSession& session);
void printFileList(FileListing& listing);
void convertHighlightedFile(BrowserSession& session);
// Sets nextMode for what follows the browser.
void finishBrowser(BrowserSession& session);

// Where the load and save screens go back when they were opened from the
// graph: the graph as it was, with its command bar; the mode chosen there.
int16_t backToGraph();

// The path entry of the load and save screens (key Z, f･2).
enum class PathEntry {
    Listed,     // a new path was typed and listed (errorFlag tells whether it could be read)
    Unchanged,  // Enter or Down on the same text
    Escaped,    // ESC; with no file listed, cancelled is set as well
};

#include <optional>
#include <string>

// Edits the path field until Enter, Down or ESC; ESC puts the old text back
// on screen and gives nothing.
std::optional<std::string> editPathField(const std::string& oldText);

// Edits the path field; a changed path sets dataDrive, dataDir and fileMask
// and lists the directory into listing, going back to the old drive and
// directory when it cannot be read. ESC with no file listed sets cancelled.
PathEntry editPath(FileListing& listing, ListView& view);

// Reading a directory into the screen's listing.
// Lists the directory of currentPath into listing, keeping the files whose
// names hold filter, and draws the list in view. When the directory cannot
// be read the user is told why, dataDrive and dataDir go back to
// previousPath (drive and directory) and the old listing is drawn again;
// errorFlag and errorCode then tell what failed. True when the directory
// was read.
bool listDirectory(std::string_view filter, const std::string& previousPath, FileListing& listing,
                   ListView& view);

// The message for a directory that could not be read; empty when the user
// gave up a drive that was not ready, which needs no further word.
std::string listErrorMessage(DosError error);

// The new name typed for a listed file, before the disk is asked.
enum class RenameVerdict {
    NoPoint,    // a file name needs its extension
    Unchanged,  // the name it already has: nothing to do
    NameTaken,  // another listed file has it
    Rename,
};

struct RenameCheck {
    RenameVerdict verdict = RenameVerdict::NoPoint;
    // Upper case, the base padded to 8 bytes; longer when the typed base
    // was longer, which the disk then refuses.
    std::string newName;
};

RenameCheck checkNewName(std::string_view typed, const FileListing& listing, int entryIndex);
