#include "files/file_browser_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

FileListing sampleListing() {
    FileListing listing;
    listing.dirNames = {std::string(PARENT_DIR_NAME), "SUB"};
    addFileEntry(listing, FileListEntry{listedName("DEMO1.QD3"), fileSizeText(812), "24-01-02", 20240102,
                                        "Growth of cells"});
    return listing;
}

TEST(FileBrowserLayout, ListColumnsStartAtTheirScreenColumns) {
    const struct {
        int columns;
        std::vector<int> starts;
    } cases[] = {{1, {5}}, {3, {5, 30, 55}}, {5, {5, 20, 35, 50, 65}}};
    for (const auto& c : cases) {
        for (int j = 0; j < c.columns; ++j)
            EXPECT_EQ(listColumnStart(j, c.columns), c.starts[j]) << c.columns;
    }
}

TEST(FileBrowserLayout, ItemsAreShownAsWideAsTheirListColumn) {
    const FileListing listing = sampleListing();
    const ListItem drive{ItemKind::Drive, 2};
    const ListItem parent{ItemKind::Directory, 0};
    const ListItem sub{ItemKind::Directory, 1};
    const ListItem demo{ItemKind::File, 0};
    const std::string parentName(PARENT_DIR_NAME);
    const struct {
        ListItem item;
        int columns;
        std::string text;
    } cases[] = {
        {drive, 5, "-[B]-       "},
        {drive, 3, "-[B]-" + std::string(17, ' ')},
        {drive, 1, "-[B]-" + std::string(67, ' ')},
        {sub, 5, "SUB         "},
        {sub, 3, "SUB           <DIR>   "},
        {parent, 3, parentName + "     <DIR>   "},
        {demo, 5, "DEMO1   .QD3"},
        {demo, 3, "DEMO1   .QD3  24-01-02"},
        {demo, 1, "DEMO1   .QD3  24-01-02  Growth of cells" + std::string(33, ' ')},
    };
    for (const auto& c : cases) {
        const std::string text = itemText(listing, c.item, c.columns);
        EXPECT_EQ(text, c.text) << c.columns << " " << c.text;
        EXPECT_EQ(static_cast<int>(text.size()), itemWidth(c.columns));
    }
}

TEST(FileBrowserLayout, ItemPlacesAndTheirView) {
    const struct {
        int item, page, columns;
        ItemPlace place;
    } cases[] = {
        {1, 0, 3, {true, 6, 5}},   {17, 0, 3, {true, 22, 5}},  {18, 0, 3, {true, 6, 30}},
        {52, 0, 3, {false, 0, 0}}, {52, 1, 3, {true, 6, 55}},  {17, 1, 3, {false, 0, 0}},
        {35, 2, 1, {true, 6, 5}},  {85, 0, 5, {true, 22, 65}},
    };
    for (const auto& c : cases) {
        const ItemPlace place = itemPlace(c.item, c.page, c.columns);
        EXPECT_EQ(place.visible, c.place.visible) << c.item;
        if (!c.place.visible) continue;
        EXPECT_EQ(place.row, c.place.row) << c.item;
        EXPECT_EQ(place.column, c.place.column) << c.item;
    }
}

TEST(FileBrowserLayout, PageIsHeldWhereTheViewStaysFilled) {
    const struct {
        int page, total, columns, expected;
    } cases[] = {
        {0, 5, 3, 0},  {2, 5, 3, 0},   {5, 60, 3, 1}, {1, 60, 1, 1},
        {9, 60, 1, 3}, {-1, 60, 1, 0}, {3, 51, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampPage(c.page, c.total, c.columns), c.expected) << c.page << " " << c.total;
}

TEST(FileBrowserLayout, ScrollMarksShowHiddenItems) {
    EXPECT_FALSE(scrollMarkBefore(0, 3).shown);
    const ScrollMark up = scrollMarkBefore(1, 1);
    EXPECT_TRUE(up.shown);
    EXPECT_EQ(up.mark, '^');
    EXPECT_EQ(up.row, 6);
    EXPECT_EQ(up.column, 4);
    EXPECT_EQ(scrollMarkBefore(1, 5).mark, '<');

    EXPECT_FALSE(scrollMarkAfter(0, 3, 51).shown);
    const ScrollMark right = scrollMarkAfter(0, 3, 52);
    EXPECT_TRUE(right.shown);
    EXPECT_EQ(right.mark, '>');
    EXPECT_EQ(right.row, 22);
    EXPECT_EQ(right.column, 77);
    const ScrollMark down = scrollMarkAfter(1, 1, 35);
    EXPECT_EQ(down.mark, 'v');
    EXPECT_EQ(down.column, 4);
}

TEST(FileBrowserLayout, StatusAndFileFieldTexts) {
    const std::string status = listStatusText(12, 1234567);
    const std::string expected = " 12 ﾌｧｲﾙ、 1234567 ﾊﾞｲﾄﾌﾘｰ";
    EXPECT_EQ(status, expected + std::string(STATUS_WIDTH - expected.size(), ' '));
    const FileListing listing = sampleListing();
    EXPECT_EQ(fileFieldText(listing.fileEntries[0]), "DEMO1   .QD3  24-01-02     812");
    EXPECT_EQ(itemDetailText(listing, ListItem{ItemKind::Directory, 1}),
              "SUB           <DIR>" + std::string(11, ' '));
}

}  // namespace
