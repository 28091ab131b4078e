#include "files/file_browser_layout.h"

#include <algorithm>
#include <cmath>

#include "console/sjis_text.h"

namespace {

constexpr int FIRST_LIST_COLUMN = 5;
constexpr int LIST_SPAN_COLUMNS = 75;
constexpr int LEFT_MARK_COLUMN = 4;
constexpr int RIGHT_MARK_COLUMN = 77;
constexpr std::string_view DIR_MARK = "  <DIR>";
constexpr std::string_view GAP = "  ";

std::string shortText(const FileListing& listing, const ListItem& item, int columns) {
    switch (item.kind) {
        case ItemKind::Drive:
            return driveLabel(item.index);
        case ItemKind::Directory: {
            std::string text = FitText(listing.dirNames[item.index], 12);
            if (columns < 5) text += DIR_MARK;
            return text;
        }
        case ItemKind::File: {
            const FileListEntry& file = listing.fileEntries[item.index];
            std::string text = file.name.str();
            if (columns < 5) text += std::string(GAP) + file.date;
            if (columns == 1) text += std::string(GAP) + file.title;
            return text;
        }
        case ItemKind::None:
            break;
    }
    return "";
}

}  // namespace

int listColumnStart(int j, int columns) {
    return FIRST_LIST_COLUMN +
           static_cast<int>(std::nearbyint(static_cast<double>(j * LIST_SPAN_COLUMNS) / columns));
}

int itemWidth(int columns) {
    if (columns == 1) return 72;
    return columns == 3 ? 22 : 12;
}

std::string itemText(const FileListing& listing, const ListItem& item, int columns) {
    return FitText(shortText(listing, item, columns), itemWidth(columns));
}

ItemPlace itemPlace(int item, int page, int columns) {
    const int listColumn = (item - 1) / ITEMS_PER_LIST_COLUMN - page;
    if (item < 1 || listColumn < 0 || listColumn >= columns) return {};
    return {true, LIST_TOP_ROW + (item - 1) % ITEMS_PER_LIST_COLUMN, listColumnStart(listColumn, columns)};
}

int clampPage(int page, int totalItems, int columns) {
    const int last = (totalItems - 1) / ITEMS_PER_LIST_COLUMN - columns + 1;
    return std::max(0, std::min(page, last));
}

ScrollMark scrollMarkBefore(int page, int columns) {
    if (page <= 0) return {};
    return {true, LIST_TOP_ROW, LEFT_MARK_COLUMN, columns == 1 ? '^' : '<'};
}

ScrollMark scrollMarkAfter(int page, int columns, int totalItems) {
    if ((page + columns) * ITEMS_PER_LIST_COLUMN >= totalItems) return {};
    if (columns == 1) return {true, LIST_BOTTOM_ROW, LEFT_MARK_COLUMN, 'v'};
    return {true, LIST_BOTTOM_ROW, RIGHT_MARK_COLUMN, '>'};
}

std::string listStatusText(int fileCount, int64_t freeBytes) {
    return FitText(" " + std::to_string(fileCount) + " ﾌｧｲﾙ、 " + std::to_string(freeBytes) + " ﾊﾞｲﾄﾌﾘｰ",
                   STATUS_WIDTH);
}

std::string fileFieldText(const FileListEntry& entry) {
    return FitText(entry.name.str() + std::string(GAP) + entry.date + entry.size, FILE_FIELD_WIDTH);
}

std::string itemDetailText(const FileListing& listing, const ListItem& item) {
    switch (item.kind) {
        case ItemKind::File:
            return fileFieldText(listing.fileEntries[item.index]);
        case ItemKind::Directory:
            return FitText(shortText(listing, item, 3), FILE_FIELD_WIDTH);
        case ItemKind::Drive:
            return FitText(driveLabel(item.index), FILE_FIELD_WIDTH);
        case ItemKind::None:
            break;
    }
    return std::string(FILE_FIELD_WIDTH, ' ');
}
