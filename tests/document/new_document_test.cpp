#include "document/new_document.h"

#include <gtest/gtest.h>

#include <string>

#include "data_file_fixture.h"

namespace datafile_test {
namespace {

// A loaded document with every kind of field set, columns exchanged and the
// horizontal axis set up.
class NewDocument : public ::testing::Test {
protected:
    void SetUp() override {
        doc = smallDocument();
        doc.columnOrder = {1, 0, 2, 3, 4, 5, 6};
        doc.seriesCount = 3;
        doc.legendCode = 531;
        doc.boldMask = 7;
        doc.seriesStyle[4] = {20, 12, 3, 3, 4, 2};
        app = AppState();
        app.fileName = "SMALL   .QD3";
        app.dataDrive = "B:";
        app.dataDir = "\\DATA\\";
        app.fileMask = "*.QD3";
        app.unsavedChanges = -1;
        app.recalcFlags = 0;
        before = doc;
    }
    void TearDown() override {
        doc = Document();
        app = AppState();
    }

    // What neither request touches: axis values and grids, figure format,
    // statistics, results, and where the files are.
    void expectSettingsKept() {
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(doc.axes[a].start, before.axes[a].start);
            EXPECT_EQ(doc.axes[a].end, before.axes[a].end);
            EXPECT_EQ(doc.axes[a].interval1, before.axes[a].interval1);
            EXPECT_EQ(doc.axes[a].interval2, before.axes[a].interval2);
            EXPECT_EQ(doc.axes[a].grid, before.axes[a].grid);
        }
        EXPECT_EQ(doc.legendCode, 531);
        EXPECT_EQ(doc.boldMask, 7);
        EXPECT_EQ(doc.sizeCode, before.sizeCode);
        EXPECT_TRUE(sameStats(doc.seriesStats[2], before.seriesStats[2]));
        EXPECT_EQ(doc.coefA, before.coefA);
        EXPECT_EQ(doc.bestFormula, before.bestFormula);
        EXPECT_EQ(app.dataDrive.str(), "B:");
        EXPECT_EQ(app.dataDir.trimmed(), "\\DATA\\");
        EXPECT_EQ(app.fileMask.str(), "*.QD3");
        EXPECT_EQ(doc.rowCount, 0);
        EXPECT_EQ(doc.dataTable.size(), 1u);
        EXPECT_EQ(app.unsavedChanges, 0);
    }

    Document before;
};

TEST_F(NewDocument, StartsOverWithDefaultNamesAndStyles) {
    newDocument(false);
    expectSettingsKept();
    EXPECT_EQ(doc.seriesCount, 6);
    EXPECT_EQ(app.recalcFlags, 15);
    for (const Axis& axis : doc.axes) EXPECT_EQ(axis.axisType, 0);
    EXPECT_EQ(app.fileName.str(), "NEW_FILE.QD3");
    const SeriesStyle styles[] = {{},
                                  {1, 6, 1, 2, 1, 1},
                                  {2, 6, 2, 2, 1, 1},
                                  {3, 6, 3, 2, 1, 1},
                                  {4, 6, 4, 2, 1, 1},
                                  {5, 6, 5, 2, 1, 1},
                                  {6, 6, 1, 1, 1, 1}};
    for (int s = 1; s <= MAX_SERIES; ++s) EXPECT_TRUE(sameStyle(doc.seriesStyle[s], styles[s])) << s;
    const char* names[] = {"     X", "    Y 1", "    Y 2", "    Y 3", "    Y 4", "    Y 5", "    Y 6"};
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        EXPECT_EQ(doc.columnOrder[k], k);
        EXPECT_EQ(doc.itemNames[k].trimmed(), names[k]);
    }
    for (const text67& text : doc.graphTexts) EXPECT_EQ(text.trimmed(), "");
    for (const text67& text : doc.printComments) EXPECT_EQ(text.trimmed(), "");
    for (const text20& text : doc.comments) EXPECT_EQ(text.trimmed(), "");
}

TEST_F(NewDocument, ClearingTheDataKeepsEverythingElse) {
    newDocument(true);
    expectSettingsKept();
    // The axes were set up, so only the fits and statistics are owed.
    EXPECT_EQ(app.recalcFlags, 5);
    EXPECT_EQ(doc.seriesCount, 3);
    EXPECT_EQ(app.fileName.str(), "SMALL   .QD3");
    EXPECT_EQ(doc.columnOrder, before.columnOrder);
    EXPECT_EQ(doc.itemNames, before.itemNames);
    EXPECT_EQ(doc.graphTexts, before.graphTexts);
    EXPECT_EQ(doc.comments, before.comments);
    EXPECT_EQ(doc.printComments, before.printComments);
    for (int s = 1; s <= MAX_SERIES; ++s) EXPECT_TRUE(sameStyle(doc.seriesStyle[s], before.seriesStyle[s]));
    for (int a = 0; a < 3; ++a) EXPECT_EQ(doc.axes[a].axisType, before.axes[a].axisType);
}

TEST_F(NewDocument, ClearingDataOfAGraphNeverSetUpOwesEverything) {
    doc.axes[0].interval1 = 0.0f;
    newDocument(true);
    EXPECT_EQ(app.recalcFlags, 15);
}

}  // namespace
}  // namespace datafile_test
