#include <gtest/gtest.h>

#include <new>
#include <string>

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
    EXPECT_EQ(kana.str(), std::string("ヴェルナ").substr(0, 5));
    EXPECT_EQ(text20("  inner  blanks  ").trimmed(), "  inner  blanks");
    EXPECT_EQ(text2().str(), "  ");
    EXPECT_EQ(trimRight("   "), "");
}

TEST(Document, StartsWithDefaultNamesAndAnEmptyRowZero) {
    const Document d;
    EXPECT_EQ(d.rowCount, 0);
    EXPECT_EQ(d.maxRows, 500);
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
    d.dataTable[3][6] = 7.0f;
    resizeTable(5, d);
    EXPECT_EQ(d.rowCount, 5);
    ASSERT_EQ(d.dataTable.size(), 6u);
    for (const TableRow& row : d.dataTable) {
        for (const float cell : row) {
            EXPECT_TRUE(isEmptyCell(cell));
        }
    }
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
    EXPECT_EQ(logicalCell(1, 0, d), 20.0f);
    EXPECT_EQ(logicalCell(1, 1, d), 10.0f);
    EXPECT_EQ(logicalName(0, d).trimmed(), "    Y 1");
    logicalCell(2, 0, d) = 5.0f;
    EXPECT_EQ(d.dataTable[2][1], 5.0f);
    logicalName(1, d) = "time";
    EXPECT_EQ(d.itemNames[0].trimmed(), "time");
}

TEST(Document, StatisticsKindsFollowTheFileOrder) {
    SeriesStats s;
    for (int kind = 1; kind <= 6; ++kind) {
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
    buildCurrentPath(s);
    EXPECT_EQ(s.currentPath, "B:\\DATA\\");
    markChanged(s);
    EXPECT_EQ(s.unsavedChanges, -1);
}

TEST(AppState, TempDirComesFromTempOrTmp) {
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
    clearError(s);
    EXPECT_FALSE(errorRaised(s));
    EXPECT_EQ(s.errorCode, 53);  // the number stays for the message
    trapError(DosError::None, s);
    EXPECT_FALSE(errorRaised(s));
    EXPECT_THROW(trapError(DosError::OutOfMemory, s), std::bad_alloc);
}

}  // namespace
