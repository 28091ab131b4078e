#pragma once
// The listing of one directory as the load and save screens show it: the
// drives, then the directories, then the files in name or date order. Item
// numbers run from 1 over that whole sequence.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/model/fixed_text.h"
#include "platform/files.h"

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

// The listing the browser and the save screen share, as their drawing and
// the text conversion work on the same one.
extern FileListing fileListing;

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
