/*
 * Checks the model in memory that the file code builds on: cell codes, fixed-width texts, the
 * document with its table and column map, the application state and the error trap. The first
 * tests work on local objects. The NewDocument tests at the end run on the global doc and app,
 * which newDocument changes together: SetUp gives both recognisable values and keeps a copy of the
 * document, the test makes its request, and expectSettingsKept and the test's own checks tell what
 * was kept and what was reset. TearDown then restores both globals for later tests.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "data_file_fixture.h"
#include "document/model/app_state.h"
#include "document/model/cell_code.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "document/model/fixed_text.h"

namespace {

TEST(CellCode, ZeroAndBlankAreDifferentCells) {
    EXPECT_EQ(cellStore(0.0f), ZERO_CODE);
    EXPECT_EQ(cellStore(-0.0f), ZERO_CODE);
    EXPECT_EQ(cellFetch(ZERO_CODE), 0.0f);
    EXPECT_FALSE(isEmptyCell(cellStore(0.0f)));
    EXPECT_TRUE(isEmptyCell(EMPTY_CELL));
    // 9999999 cannot be held: it is the code and comes back as zero.
    EXPECT_EQ(cellFetch(cellStore(9999999.0f)), 0.0f);
    // 9999998 lies next to the reserved value and a float still holds it exactly, so the neighbour
    // of the code stays usable as data.
    for (const float v : {1.5f, -2.0f, 1e-30f, 3.4e38f, 9999998.0f}) {
        EXPECT_EQ(cellStore(v), v);
        EXPECT_EQ(cellFetch(v), v);
    }
}

TEST(FixedText, CutsAtTheWidthInBytesAndPadsWithBlanks) {
    text12 name("abc");
    EXPECT_EQ(name.str(), "abc         ");
    EXPECT_EQ(name.trimmed(), "abc");
    name = "0123456789ABCDEF";
    EXPECT_EQ(name.str(), "0123456789AB");
    // Two-byte characters count two bytes each.
    text5 kana("ヴェルナ");
    // Width 5 keeps two such characters and the first byte of the third, as the cut ignores
    // character bounds.
    EXPECT_EQ(kana.str(), std::string("ヴェルナ").substr(0, 5));
    // Only blanks at the end count as padding; leading and inner ones belong to the text.
    EXPECT_EQ(text20("  inner  blanks  ").trimmed(), "  inner  blanks");
    EXPECT_EQ(text2().str(), "  ");
    EXPECT_EQ(trimRight("   "), "");
}

TEST(Document, StartsWithDefaultNamesAndAnEmptyRowZero) {
    const Document d;
    EXPECT_EQ(d.rowCount, 0);
    EXPECT_EQ(d.maxRows, 500);
    // Row 0 exists even without data, so the table has rowCount + 1 rows and data rows count from
    // 1.
    ASSERT_EQ(d.dataTable.size(), 1u);
    EXPECT_EQ(d.itemNames[0].str(), "     X      ");
    EXPECT_EQ(d.itemNames[1].str(), "    Y 1     ");
    EXPECT_EQ(d.itemNames[6].str(), "    Y 6     ");
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        EXPECT_EQ(d.columnOrder[k], k);
    }
    EXPECT_EQ(d.legendCode, 232);
    EXPECT_EQ(d.titleCode, 12);
    EXPECT_EQ(d.tickFrameCode, 31);
    EXPECT_EQ(d.sizeCode, 311);
    EXPECT_EQ(d.yNameDirection, 1);
    EXPECT_EQ(d.boldMask, 0);
    EXPECT_EQ(d.axes[0].interval1, 0.0f);  // the graph is owed its first settings
    EXPECT_EQ(d.seriesStyle[6].lineStyle, 1);
    EXPECT_EQ(d.seriesStyle[3].marker, 3);
}

TEST(Document, ResizeTableDropsTheOldCells) {
    Document d;
    resizeTable(3, d);
    // Marks the last cell of the old table, which would show up below if resizing kept the old
    // rows.
    d.dataTable[3][6] = 7.0f;
    resizeTable(5, d);
    EXPECT_EQ(d.rowCount, 5);
    ASSERT_EQ(d.dataTable.size(), 6u);
    for (const TableRow& row : d.dataTable) {
        for (const float cell : row) {
            EXPECT_TRUE(isEmptyCell(cell));
        }
    }
    // A negative count is taken as 0, and row 0 remains.
    resizeTable(-4, d);
    EXPECT_EQ(d.rowCount, 0);
    EXPECT_EQ(d.dataTable.size(), 1u);
}

TEST(Document, LogicalColumnsGoThroughTheColumnOrder) {
    Document d;
    resizeTable(2, d);
    d.dataTable[1][0] = 10.0f;
    d.dataTable[1][1] = 20.0f;
    // Exchanging X and Y1 moves no cell, only the map.
    d.columnOrder[0] = 1;
    d.columnOrder[1] = 0;
    // Logical column 0 leads to storage column columnOrder[0] = 1, which holds 20.
    EXPECT_EQ(logicalCell(1, 0, d), 20.0f);
    EXPECT_EQ(logicalCell(1, 1, d), 10.0f);
    EXPECT_EQ(logicalName(0, d).trimmed(), "    Y 1");
    // logicalCell gives a reference, so the assignment goes through the map into storage column 1.
    logicalCell(2, 0, d) = 5.0f;
    EXPECT_EQ(d.dataTable[2][1], 5.0f);
    logicalName(1, d) = "time";
    EXPECT_EQ(d.itemNames[0].trimmed(), "time");
}

TEST(Document, StatisticsKindsFollowTheFileOrder) {
    SeriesStats s;
    for (int kind = 1; kind <= 6; ++kind) {
        // Writing through value must reach the named fields themselves, since the checks below
        // read those directly.
        s.value(kind) = static_cast<float>(kind);
    }
    EXPECT_EQ(s.minY, 1.0f);
    EXPECT_EQ(s.maxY, 2.0f);
    EXPECT_EQ(s.meanY, 3.0f);
    EXPECT_EQ(s.sdY, 4.0f);
    EXPECT_EQ(s.minX, 5.0f);
    EXPECT_EQ(s.maxX, 6.0f);
}

TEST(AppState, PathsAndDefaults) {
    AppState s;
    EXPECT_EQ(s.fileName.str(), "NEW_FILE.QD3");
    EXPECT_EQ(s.fileMask.str(), "*.*  ");
    EXPECT_EQ(s.listColumns, 3);
    buildCurrentPath(s);
    EXPECT_EQ(s.currentPath, "A:\\");
    s.dataDrive = "B:";
    s.dataDir = "\\DATA\\";
    // Run again because the drive and directory have changed since the path was built. The blanks
    // that pad dataDir do not get into the path.
    buildCurrentPath(s);
    EXPECT_EQ(s.currentPath, "B:\\DATA\\");
    markChanged(s);
    EXPECT_EQ(s.unsavedChanges, -1);
}

TEST(AppState, TempDirComesFromTempOrTmp) {
    // The first argument wins unless it is empty or blank; then the second is tried. A closing
    // backslash is added only where it is missing, and with neither set the result stays empty
    // instead of becoming a lone backslash, which would mean the root.
    EXPECT_EQ(tempDirFrom("C:\\TMP", "D:\\X"), "C:\\TMP\\");
    EXPECT_EQ(tempDirFrom("C:\\TMP\\", ""), "C:\\TMP\\");
    EXPECT_EQ(tempDirFrom("", "D:\\X"), "D:\\X\\");
    EXPECT_EQ(tempDirFrom("   ", "D:\\X"), "D:\\X\\");
    EXPECT_EQ(tempDirFrom("", ""), "");
}

TEST(ErrorTrap, RecordsTheNumberAndKeepsOutOfMemoryFatal) {
    AppState s;
    trapError(DosError::FileNotFound, s);
    EXPECT_TRUE(errorRaised(s));
    EXPECT_EQ(s.errorFlag, -1);
    EXPECT_EQ(s.errorCode, 53);
    // Clearing resets only the flag, so a pending error has to be asked for with errorRaised, not
    // read from errorCode.
    clearError(s);
    EXPECT_FALSE(errorRaised(s));
    EXPECT_EQ(s.errorCode, 53);  // the number stays for the message
    // None raises nothing, so a result can be passed on without testing it first.
    trapError(DosError::None, s);
    EXPECT_FALSE(errorRaised(s));
    EXPECT_THROW(trapError(DosError::OutOfMemory, s), std::bad_alloc);
}

}  // namespace

namespace datafile_test {
namespace {

// A loaded document with every kind of field set, columns exchanged and the
// horizontal axis set up.
class NewDocument : public ::testing::Test {
protected:
    void SetUp() override {
        doc = smallDocument();
        // The exchanged map and the three series differ from the defaults, identity and six, so
        // that a reset can be told from a kept value.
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
        // Taken last, so that the copy includes the changes above.
        before = doc;
    }
    void TearDown() override {
        doc = Document();
        app = AppState();
    }

    // What neither request touches: axis values and grids, figure format,
    // statistics, results, and where the files are.
    void expectSettingsKept() {
        // axisType is left out because the requests treat it differently: newDocument(false) sets
        // it to 0, newDocument(true) keeps it.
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
    // The whole calculation is owed here even though the horizontal axis was set up.
    EXPECT_EQ(app.recalcFlags, 15);
    for (const Axis& axis : doc.axes) EXPECT_EQ(axis.axisType, 0);
    EXPECT_EQ(app.fileName.str(), "NEW_FILE.QD3");
    // Entry 0 is a filler that lines the index up with the series numbers. The third value runs
    // from 1 to 5 and starts again at 1 for series 6.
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
    // A tick spacing of 0 on the horizontal axis marks a graph not yet set up, which turns the 5
    // of the previous test into 15.
    doc.axes[0].interval1 = 0.0f;
    newDocument(true);
    EXPECT_EQ(app.recalcFlags, 15);
}

}  // namespace
}  // namespace datafile_test
