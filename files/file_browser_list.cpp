#include "files/file_browser_list.h"

#include <algorithm>
#include <cstdio>

FileListing fileListing;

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
