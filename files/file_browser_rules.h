#pragma once
// The rules of the file browser, apart from the screen: the listing of a
// directory, the keys, the data directory it walks and where the list puts
// things.
//
// Moving the highlight over the list and scrolling the view by list columns.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/model/fixed_text.h"
#include "platform/files.h"
#include "platform/keyboard.h"

// The view of the list: the first list column shown, how many are shown, and
// the highlighted item (1 to the number of items).
struct ListView {
    int page = 0;
    int columns = 3;
    int item = 1;
};

enum class Motion { Up, Down, Left, Right, RollUp, RollDown };

void moveHighlight(ListView& view, Motion motion, int totalItems);

// Scrolls the view so that the highlighted item is in it.
void keepHighlightInView(ListView& view);

// Shows the list in another number of columns, starting with the list
// column of the highlighted item.
void setColumns(ListView& view, int columns);

// The listing of one directory as the load and save screens show it: the
// drives, then the directories, then the files in name or date order. Item
// numbers run from 1 over that whole sequence.
inline constexpr int MAX_LISTED_FILES = 192;
inline constexpr int MAX_LISTED_DIRS = 50;
inline constexpr int TITLE_BYTES = 48;
// ".." is shown under this name; "." is never listed.
inline constexpr std::string_view PARENT_DIR_NAME = "親ﾃﾞｨﾚｸﾄﾘ";

struct FileListEntry {
    text12 name;       // base name padded to 8 bytes, the point, the extension
    std::string size;  // decimal, right-aligned in 8 bytes
    std::string date;  // "YY-MM-DD"
    // The date with its full year, so that the newest-first order holds
    // across the turn of the century, which the two-digit text cannot tell.
    int32_t sortDate = 0;
    std::string title;  // graph title of a data file, read on demand
};

struct FileListing {
    std::vector<FileListEntry> fileEntries;
    std::vector<std::string> dirNames;  // DOS names; the parent as PARENT_DIR_NAME
    // Indexes into fileEntries: by name ascending, and by date descending.
    std::vector<int> nameOrder;
    std::vector<int> dateOrder;
    bool titlesLoaded = false;
    int64_t freeBytes = 0;

    int fileCount() const { return static_cast<int>(fileEntries.size()); }
    int dirCount() const { return static_cast<int>(dirNames.size()); }
    const std::vector<int>& order(bool byDate) const { return byDate ? dateOrder : nameOrder; }
};

// "DEMO1.QD3" as the list holds it: "DEMO1   .QD3".
text12 listedName(std::string_view dosName);
// The name as the disk knows it: the padding removed again.
std::string diskName(std::string_view listed);
// True for a listed name whose extension begins with "QD", a data file.
bool isDataFileName(const text12& name);
std::string fileDateText(int year, int month, int day);
std::string fileSizeText(uint64_t bytes);
// The text a file name must hold to be listed: the mask without its
// asterisks, so "*.*" asks for a point and "*.QD3" for the data files.
std::string listFilter(std::string_view mask);

// Builds the listing from a directory as it was enumerated. Directories come
// first in the list whatever their place; listing stops once it holds
// MAX_LISTED_FILES files. A directory that is not the root has a parent.
FileListing buildListing(const std::vector<DirEntry>& entries, std::string_view filter, bool atRoot);
// Adds one file in both orders: before every name that is not smaller, and
// before every date that is not later, so of files of one day the one found
// last comes first.
void addFileEntry(FileListing& listing, FileListEntry entry);
// Takes a file out of the listing and out of both orders.
void removeFileEntry(FileListing& listing, int entryIndex);

enum class ItemKind { None, Drive, Directory, File };

struct ListItem {
    ItemKind kind = ItemKind::None;
    // Drive number (1 = A), index into dirNames, or index into fileEntries.
    int index = 0;
};

int listItemCount(const FileListing& listing, int lastDrive);
ListItem listItem(const FileListing& listing, int lastDrive, bool byDate, int item);
// "-[A]-" for drive 1.
std::string driveLabel(int drive);

// What a key does in the file browser. Each letter acts like the function
// key under which the menu shows it.
enum class BrowserCommand {
    None,
    Select,  // Enter
    Quit,
    Path,
    Rename,
    Delete,
    Print,
    Sort,
    Convert,
    OneColumn,
    ThreeColumns,
    FiveColumns,
    Up,
    Down,
    Left,
    Right,
    RollUp,
    RollDown,
};

// key as read, not yet upper-cased.
BrowserCommand browserCommand(const Key& key);

// The data directory as the browser walks it: "B:" + "\DATA\SUB\" + "*.QD3".
struct PathParts {
    std::string drive;  // "B:"
    std::string dir;    // from the root, with its trailing "\"
    std::string mask;   // "*.*" when none was typed
};

// The path field as typed: upper case, the first two characters the drive,
// the directory up to the last "\", the rest the mask; an empty mask, "." or
// a mask without a point lists every file with an extension.
PathParts splitPathText(std::string_view typed);

// "\A\B\" without its last directory: "\A\"; the root stays.
std::string parentDir(std::string_view dir);
// "\A\" with SUB below it: "\A\SUB\".
std::string childDir(std::string_view dir, std::string_view name);
// The directory a path names, to be made current: without its trailing "\"
// unless that is the root of the drive.
std::string directoryToEnter(std::string_view currentPath);

// Where the file list puts things on the text screen: rows 6 to 22 hold the
// list in one, three or five list columns of 17 items each.
inline constexpr int LIST_TOP_ROW = 6;
inline constexpr int LIST_BOTTOM_ROW = 22;
inline constexpr int ITEMS_PER_LIST_COLUMN = LIST_BOTTOM_ROW - LIST_TOP_ROW + 1;
inline constexpr int PATH_ROW = 3;
inline constexpr int FILE_ROW = 4;
inline constexpr int FIELD_COLUMN = 11;
inline constexpr int PATH_FIELD_WIDTH = 57;
inline constexpr int FILE_FIELD_WIDTH = 30;
inline constexpr int STATUS_COLUMN = 43;
inline constexpr int STATUS_WIDTH = 37;

// Screen column where list column j (0-based) of the view starts.
int listColumnStart(int j, int columns);
// Every item of a view is shown this wide, so the highlight is one length.
int itemWidth(int columns);
// The text of an item as the view of that many columns shows it.
std::string itemText(const FileListing& listing, const ListItem& item, int columns);

struct ItemPlace {
    bool visible = false;
    int row = 0;
    int column = 0;
};
ItemPlace itemPlace(int item, int page, int columns);

// The first list column of the view, held where the view stays filled.
int clampPage(int page, int totalItems, int columns);

struct ScrollMark {
    bool shown = false;
    int row = 0;
    int column = 0;
    char mark = ' ';
};
// Before: items lie left of (or above) the view; after: items follow it.
ScrollMark scrollMarkBefore(int page, int columns);
ScrollMark scrollMarkAfter(int page, int columns, int totalItems);

// Row 1 from column 43: " 12 ﾌｧｲﾙ、 345678 ﾊﾞｲﾄﾌﾘｰ", 37 columns.
std::string listStatusText(int fileCount, int64_t freeBytes);
// The file field: name, two spaces, date and size, 30 columns.
std::string fileFieldText(const FileListEntry& entry);
// The file field for any item: a directory shows its name with "<DIR>",
// a drive its label.
std::string itemDetailText(const FileListing& listing, const ListItem& item);
