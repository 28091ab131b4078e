#include "files/file_browser_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

DirEntry file(const std::string& name, int year = 2024, int month = 1, int day = 2, uint64_t size = 10) {
    DirEntry entry;
    entry.name = name;
    entry.year = year;
    entry.month = month;
    entry.day = day;
    entry.size_bytes = size;
    entry.attributes = ATTR_ARCHIVE;
    return entry;
}

DirEntry directory(const std::string& name) {
    DirEntry entry;
    entry.name = name;
    entry.attributes = ATTR_DIRECTORY;
    return entry;
}

std::vector<std::string> namesInOrder(const FileListing& listing, bool byDate) {
    std::vector<std::string> names;
    for (int index : listing.order(byDate)) names.push_back(diskName(listing.fileEntries[index].name.view()));
    return names;
}

TEST(FileListNames, PaddedFormAndDiskForm) {
    const struct {
        const char* dos;
        const char* listed;
    } cases[] = {
        {"DEMO1.QD3", "DEMO1   .QD3"},
        {"ABCDEFGH.TXT", "ABCDEFGH.TXT"},
        {"A.B", "A       .B  "},
        {"NOEXT", "NOEXT       "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listedName(c.dos).str(), c.listed) << c.dos;
        EXPECT_EQ(diskName(c.listed), c.dos) << c.dos;
    }
}

TEST(FileListNames, DataFilesAreThoseWithAQdExtension) {
    EXPECT_TRUE(isDataFileName(listedName("DEMO1.QD3")));
    EXPECT_TRUE(isDataFileName(listedName("OLD.QD2")));
    EXPECT_FALSE(isDataFileName(listedName("NUMS.TXT")));
    // The extension is told by its place, not by text elsewhere in the name.
    EXPECT_FALSE(isDataFileName(listedName("QD.TXT")));
}

TEST(FileListNames, DateSizeAndFilterTexts) {
    EXPECT_EQ(fileDateText(1999, 12, 31), "99-12-31");
    EXPECT_EQ(fileDateText(2000, 1, 5), "00-01-05");
    EXPECT_EQ(fileSizeText(1234), "    1234");
    EXPECT_EQ(fileSizeText(12345678), "12345678");
    EXPECT_EQ(listFilter("*.*"), ".");
    EXPECT_EQ(listFilter("*.QD3"), ".QD3");
    EXPECT_EQ(listFilter("*    "), "");
}

TEST(FileListBuild, MaskKeepsFilesHoldingItsText) {
    const std::vector<DirEntry> entries = {file("NOEXT"), file("A.QD3"), file("B.TXT")};
    EXPECT_EQ(namesInOrder(buildListing(entries, ".", true), false),
              (std::vector<std::string>{"A.QD3", "B.TXT"}));
    EXPECT_EQ(namesInOrder(buildListing(entries, ".QD3", true), false), (std::vector<std::string>{"A.QD3"}));
    EXPECT_EQ(buildListing(entries, "", true).fileCount(), 3);
}

TEST(FileListBuild, DirectoriesWithTheParentFirstBelowTheRoot) {
    const std::vector<DirEntry> entries = {file("A.QD3"), directory("SUB"), directory("OLD.DIR")};
    const FileListing root = buildListing(entries, ".", true);
    EXPECT_EQ(root.dirNames, (std::vector<std::string>{"SUB", "OLD.DIR"}));
    const FileListing below = buildListing(entries, ".", false);
    const std::string parent(PARENT_DIR_NAME);
    EXPECT_EQ(below.dirNames, (std::vector<std::string>{parent, "SUB", "OLD.DIR"}));
    EXPECT_EQ(below.fileCount(), 1);
}

TEST(FileListBuild, ListingStopsAtTheFileLimit) {
    std::vector<DirEntry> entries;
    // Found in this order: Z199 down to Z000, so the first 192 found are
    // Z199 to Z008; a directory found after them is not listed either.
    for (int i = 199; i >= 0; --i) entries.push_back(file("Z" + std::to_string(1000 + i).substr(1) + ".QD3"));
    entries.push_back(directory("LATE"));
    const FileListing listing = buildListing(entries, ".", true);
    ASSERT_EQ(listing.fileCount(), MAX_LISTED_FILES);
    EXPECT_EQ(listing.dirCount(), 0);
    const std::vector<std::string> names = namesInOrder(listing, false);
    EXPECT_EQ(names.front(), "Z008.QD3");
    EXPECT_EQ(names.back(), "Z199.QD3");
}

TEST(FileListBuild, DirectoriesBeyondFiftyAreSkippedButFilesStillListed) {
    std::vector<DirEntry> entries;
    for (int i = 0; i < 60; ++i) entries.push_back(directory("D" + std::to_string(i)));
    entries.push_back(file("LAST.QD3"));
    const FileListing listing = buildListing(entries, ".", false);
    EXPECT_EQ(listing.dirCount(), MAX_LISTED_DIRS);
    EXPECT_EQ(listing.dirNames.back(), "D48");  // the parent took the first place
    EXPECT_EQ(listing.fileCount(), 1);
}

TEST(FileListBuild, NameOrderAscendingDateOrderNewestFirst) {
    const std::vector<DirEntry> entries = {
        file("C.QD3", 2024, 3, 1),     file("A.QD3", 2023, 5, 5),   file("B.QD3", 2024, 3, 1),
        file("OLD.QD3", 1999, 12, 31), file("NEW.QD3", 2000, 1, 5),
    };
    const FileListing listing = buildListing(entries, ".", true);
    EXPECT_EQ(namesInOrder(listing, false),
              (std::vector<std::string>{"A.QD3", "B.QD3", "C.QD3", "NEW.QD3", "OLD.QD3"}));
    // Of two files of one day the one found later comes first, and a file of
    // 2000 is newer than one of 1999 although its two-digit year is smaller.
    EXPECT_EQ(namesInOrder(listing, true),
              (std::vector<std::string>{"B.QD3", "C.QD3", "A.QD3", "NEW.QD3", "OLD.QD3"}));
    EXPECT_EQ(listing.fileEntries[3].date, "99-12-31");
}

TEST(FileListBuild, RemovingAFileKeepsBothOrdersPointingAtTheRightEntries) {
    FileListing listing = buildListing(
        {file("B.QD3", 2024, 1, 1), file("A.QD3", 2024, 1, 3), file("C.QD3", 2024, 1, 2)}, ".", true);
    removeFileEntry(listing, 0);  // B
    EXPECT_EQ(namesInOrder(listing, false), (std::vector<std::string>{"A.QD3", "C.QD3"}));
    EXPECT_EQ(namesInOrder(listing, true), (std::vector<std::string>{"A.QD3", "C.QD3"}));
    addFileEntry(listing, FileListEntry{listedName("AA.QD3"), fileSizeText(1), "24-01-09", 20240109, ""});
    EXPECT_EQ(namesInOrder(listing, false), (std::vector<std::string>{"A.QD3", "AA.QD3", "C.QD3"}));
    EXPECT_EQ(namesInOrder(listing, true), (std::vector<std::string>{"AA.QD3", "A.QD3", "C.QD3"}));
}

TEST(FileListItems, DrivesThenDirectoriesThenFilesInTheChosenOrder) {
    const FileListing listing =
        buildListing({file("B.QD3", 2024, 1, 1), directory("SUB"), file("A.QD3", 2023, 1, 1)}, ".", true);
    const int lastDrive = 2;
    EXPECT_EQ(listItemCount(listing, lastDrive), 5);
    const struct {
        int item;
        bool byDate;
        ItemKind kind;
        int index;
    } cases[] = {
        {1, false, ItemKind::Drive, 1}, {2, false, ItemKind::Drive, 2}, {3, false, ItemKind::Directory, 0},
        {4, false, ItemKind::File, 1},  {5, false, ItemKind::File, 0},  {4, true, ItemKind::File, 0},
        {6, false, ItemKind::None, 0},  {0, false, ItemKind::None, 0},
    };
    for (const auto& c : cases) {
        const ListItem item = listItem(listing, lastDrive, c.byDate, c.item);
        EXPECT_EQ(item.kind, c.kind) << c.item;
        if (c.kind != ItemKind::None) {
            EXPECT_EQ(item.index, c.index) << c.item;
        }
    }
    EXPECT_EQ(driveLabel(1), "-[A]-");
    EXPECT_EQ(driveLabel(26), "-[Z]-");
}

}  // namespace
