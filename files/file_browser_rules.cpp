#include "files/file_browser_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "console/sjis_text.h"
#include "shell/frame/command_keys.h"

namespace {

constexpr int N = ITEMS_PER_LIST_COLUMN;

int listColumnOf(int item) {
    return (item - 1) / N;
}

int lastVisibleColumn(const ListView& view) {
    return view.page + view.columns - 1;
}

void moveDown(ListView& view, int total) {
    if (view.item >= total) return;
    ++view.item;
    if (listColumnOf(view.item) > lastVisibleColumn(view)) ++view.page;
}

void moveUp(ListView& view) {
    if (view.item <= 1) return;
    --view.item;
    if (listColumnOf(view.item) < view.page) --view.page;
}

void moveRight(ListView& view, int total) {
    const int column = listColumnOf(view.item);
    if (column < lastVisibleColumn(view)) {
        if (view.item + N <= total) view.item += N;
        return;
    }
    if (total <= (column + 1) * N) return;
    ++view.page;
    view.item = view.item + N <= total ? view.item + N : (column + 1) * N + 1;
}

void moveLeft(ListView& view) {
    const int column = listColumnOf(view.item);
    if (column == 0) return;
    view.item -= N;
    if (column == view.page) --view.page;
}

}  // namespace

void moveHighlight(ListView& view, Motion motion, int totalItems) {
    if (totalItems < 1) return;
    switch (motion) {
        case Motion::Down:
            moveDown(view, totalItems);
            break;
        case Motion::Up:
            moveUp(view);
            break;
        case Motion::Right:
            moveRight(view, totalItems);
            break;
        case Motion::Left:
            moveLeft(view);
            break;
        case Motion::RollDown:
            view.page = std::max(0, view.page - 1);
            view.item = view.page * N + 1;
            break;
        case Motion::RollUp:
            view.page = clampPage(view.page + 1, totalItems, view.columns);
            view.item = std::min((view.page + view.columns) * N, totalItems);
            break;
    }
}

void keepHighlightInView(ListView& view) {
    const int column = listColumnOf(std::max(view.item, 1));
    if (column < view.page) view.page = column;
    if (column > lastVisibleColumn(view)) view.page = column - view.columns + 1;
}

void setColumns(ListView& view, int columns) {
    if (columns == view.columns) return;
    view.columns = columns;
    view.page = listColumnOf(std::max(view.item, 1));
}

namespace {

constexpr int BASE_BYTES = 8;
constexpr size_t SIZE_BYTES = 8;

bool isDirectory(const DirEntry& entry) {
    return (entry.attributes & (ATTR_SYSTEM | ATTR_HIDDEN | ATTR_DIRECTORY)) != 0;
}

FileListEntry fileEntryOf(const DirEntry& entry) {
    FileListEntry file;
    file.name = listedName(entry.name);
    file.size = fileSizeText(entry.size_bytes);
    file.date = fileDateText(entry.year, entry.month, entry.day);
    file.sortDate = entry.year * 10000 + entry.month * 100 + entry.day;
    return file;
}

}  // namespace

text12 listedName(std::string_view dosName) {
    const size_t point = dosName.find('.');
    std::string base(dosName.substr(0, point));
    if (base.size() < BASE_BYTES) base.resize(BASE_BYTES, ' ');
    if (point != std::string_view::npos) base += dosName.substr(point);
    return text12(base);
}

std::string diskName(std::string_view listed) {
    std::string name;
    for (const char c : listed) {
        if (c != ' ') name += c;
    }
    return name;
}

bool isDataFileName(const text12& name) {
    return name.view().substr(BASE_BYTES, 3) == ".QD";
}

std::string fileDateText(int year, int month, int day) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%02d-%02d-%02d", year % 100, month % 100, day % 100);
    return text;
}

std::string fileSizeText(uint64_t bytes) {
    std::string digits = std::to_string(bytes);
    if (digits.size() < SIZE_BYTES) digits.insert(0, SIZE_BYTES - digits.size(), ' ');
    return digits;
}

std::string listFilter(std::string_view mask) {
    std::string filter;
    for (const char c : trimRight(mask)) {
        if (c != '*') filter += c;
    }
    return filter;
}

void addFileEntry(FileListing& listing, FileListEntry entry) {
    const int index = listing.fileCount();
    const std::string name = entry.name.str();
    const int32_t date = entry.sortDate;
    listing.fileEntries.push_back(std::move(entry));
    const auto& files = listing.fileEntries;
    const auto byName = std::find_if(listing.nameOrder.begin(), listing.nameOrder.end(),
                                     [&](int other) { return files[other].name.str() >= name; });
    listing.nameOrder.insert(byName, index);
    const auto byDate = std::find_if(listing.dateOrder.begin(), listing.dateOrder.end(),
                                     [&](int other) { return files[other].sortDate <= date; });
    listing.dateOrder.insert(byDate, index);
}

void removeFileEntry(FileListing& listing, int entryIndex) {
    if (entryIndex < 0 || entryIndex >= listing.fileCount()) return;
    listing.fileEntries.erase(listing.fileEntries.begin() + entryIndex);
    for (std::vector<int>* order : {&listing.nameOrder, &listing.dateOrder}) {
        std::erase(*order, entryIndex);
        // The entries behind the removed one have moved up by one.
        for (int& index : *order) {
            if (index > entryIndex) --index;
        }
    }
}

FileListing buildListing(const std::vector<DirEntry>& entries, std::string_view filter, bool atRoot) {
    FileListing listing;
    if (!atRoot) listing.dirNames.emplace_back(PARENT_DIR_NAME);
    for (const DirEntry& entry : entries) {
        if (listing.fileCount() >= MAX_LISTED_FILES) break;
        if (isDirectory(entry)) {
            if (listing.dirCount() < MAX_LISTED_DIRS) listing.dirNames.push_back(entry.name);
        } else if (entry.name.find(filter) != std::string::npos) {
            addFileEntry(listing, fileEntryOf(entry));
        }
    }
    return listing;
}

int listItemCount(const FileListing& listing, int lastDrive) {
    return lastDrive + listing.dirCount() + listing.fileCount();
}

ListItem listItem(const FileListing& listing, int lastDrive, bool byDate, int item) {
    if (item < 1 || item > listItemCount(listing, lastDrive)) return {};
    if (item <= lastDrive) return {ItemKind::Drive, item};
    const int dir = item - lastDrive - 1;
    if (dir < listing.dirCount()) return {ItemKind::Directory, dir};
    return {ItemKind::File, listing.order(byDate)[dir - listing.dirCount()]};
}

std::string driveLabel(int drive) {
    return std::string("-[") + static_cast<char>('A' + drive - 1) + "]-";
}

namespace {

struct KeyCommand {
    std::string_view key;  // upper-cased one-byte key, or its kana
    BrowserCommand command;
};

// The letters of the menu and the kana the same keys give in kana mode; the
// menu names only Q, Z, N, D and P by their kana as well.
constexpr std::array<KeyCommand, 16> LETTERS = {{
    {"Q", BrowserCommand::Quit},
    {"ﾀ", BrowserCommand::Quit},
    {"Z", BrowserCommand::Path},
    {"ﾂ", BrowserCommand::Path},
    {"N", BrowserCommand::Rename},
    {"ﾐ", BrowserCommand::Rename},
    {"D", BrowserCommand::Delete},
    {"ｼ", BrowserCommand::Delete},
    {"P", BrowserCommand::Print},
    {"ｾ", BrowserCommand::Print},
    {"S", BrowserCommand::Sort},
    {"F", BrowserCommand::Convert},
    {"1", BrowserCommand::OneColumn},
    {"3", BrowserCommand::ThreeColumns},
    {"5", BrowserCommand::FiveColumns},
    {"\x1b", BrowserCommand::Quit},
}};

struct SpecialCommand {
    KeyNumber number;
    BrowserCommand command;
};

constexpr std::array<SpecialCommand, 16> SPECIALS = {{
    {KeyNumber::F1, BrowserCommand::Quit},
    {KeyNumber::F2, BrowserCommand::Path},
    {KeyNumber::F3, BrowserCommand::Rename},
    {KeyNumber::F4, BrowserCommand::Delete},
    {KeyNumber::F5, BrowserCommand::Print},
    {KeyNumber::F6, BrowserCommand::Sort},
    {KeyNumber::F7, BrowserCommand::Convert},
    {KeyNumber::F8, BrowserCommand::OneColumn},
    {KeyNumber::F9, BrowserCommand::ThreeColumns},
    {KeyNumber::F10, BrowserCommand::FiveColumns},
    {KeyNumber::Up, BrowserCommand::Up},
    {KeyNumber::Down, BrowserCommand::Down},
    {KeyNumber::Left, BrowserCommand::Left},
    {KeyNumber::Right, BrowserCommand::Right},
    {KeyNumber::RollUp, BrowserCommand::RollUp},
    {KeyNumber::RollDown, BrowserCommand::RollDown},
}};

}  // namespace

BrowserCommand browserCommand(const Key& key) {
    if (key == "\r") return BrowserCommand::Select;
    for (const SpecialCommand& special : SPECIALS) {
        if (is_special_key(key, special.number)) return special.command;
    }
    const Key upper = upperKey(key);
    for (const KeyCommand& letter : LETTERS) {
        if (upper == letter.key) return letter.command;
    }
    return BrowserCommand::None;
}

namespace {

constexpr size_t DRIVE_BYTES = 2;

// The position of the last "\" that is a character of its own; the second
// byte of a two-byte character may have the same code.
size_t lastSeparator(std::string_view text) {
    size_t found = std::string_view::npos;
    for (size_t pos = 0; pos < text.size(); pos += static_cast<size_t>(sjisCharBytes(text, pos))) {
        if (text[pos] == '\\') found = pos;
    }
    return found;
}

bool endsWithSeparator(std::string_view text) {
    return !text.empty() && lastSeparator(text) == text.size() - 1;
}

}  // namespace

PathParts splitPathText(std::string_view typed) {
    const std::string text = sjisUpperCase(typed);
    PathParts parts;
    parts.drive = text.substr(0, DRIVE_BYTES);
    std::string rest = text.size() > DRIVE_BYTES ? text.substr(DRIVE_BYTES) : "";
    if (rest.empty() || rest[0] != '\\') rest.insert(0, 1, '\\');
    const size_t separator = lastSeparator(rest);
    parts.dir = rest.substr(0, separator + 1);
    parts.mask = rest.substr(separator + 1);
    if (parts.mask.empty() || parts.mask == "." || parts.mask.find('.') == std::string::npos)
        parts.mask = "*.*";
    return parts;
}

std::string parentDir(std::string_view dir) {
    std::string_view inner = dir;
    if (endsWithSeparator(inner)) inner.remove_suffix(1);
    const size_t separator = lastSeparator(inner);
    if (separator == std::string_view::npos) return "\\";
    return std::string(inner.substr(0, separator + 1));
}

std::string childDir(std::string_view dir, std::string_view name) {
    std::string child(dir);
    if (!endsWithSeparator(child)) child += '\\';
    child += name;
    child += '\\';
    return child;
}

std::string directoryToEnter(std::string_view currentPath) {
    std::string dir(currentPath);
    const bool root = dir.size() <= DRIVE_BYTES + 1;
    if (!root && endsWithSeparator(dir)) dir.pop_back();
    return dir;
}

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
