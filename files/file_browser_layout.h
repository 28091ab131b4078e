#pragma once
// Where the file list puts things on the text screen: rows 6 to 22 hold the
// list in one, three or five list columns of 17 items each.

#include <cstdint>
#include <string>

#include "files/file_browser_list.h"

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
