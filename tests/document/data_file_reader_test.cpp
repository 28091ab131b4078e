#include "document/data_file_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data_file_fixture.h"

namespace datafile_test {
namespace {

class DataFileReader : public DataFileTest {
protected:
    // name as the disk has it; the display name is padded the file list's way.
    bool load(const std::string& name, const std::string& displayName = "") {
        app.convertedFileName = displayName;
        return readDataFile("A:\\" + name);
    }

    // d as a file gives it back: columns in displayed order under the
    // identity map, and the cells of series not in use left out.
    static Document asReadBack(const Document& d) {
        Document e = d;
        for (int k = 0; k < STORAGE_COLUMNS; ++k) {
            e.columnOrder[k] = static_cast<int16_t>(k);
            e.itemNames[k] = d.itemNames[d.columnOrder[k]];
            for (int row = 0; row <= d.rowCount; ++row) {
                const bool saved = row > 0 && k <= d.seriesCount;
                e.dataTable[row][k] = saved ? d.dataTable[row][d.columnOrder[k]] : EMPTY_CELL;
            }
        }
        return e;
    }
};

TEST_F(DataFileReader, ReadsTheExpectedFileIntoTheDocument) {
    dir.write("SMALL.QD3", fixtureBytes("SMALL.QD3"));
    app.unsavedChanges = -1;
    app.recalcFlags = 15;
    ASSERT_TRUE(load("SMALL.QD3", "SMALL   .QD3"));
    // 12345678 has eight digits; the file keeps seven of them.
    Document expected = asReadBack(smallDocument());
    expected.seriesStats[5].meanY = 12345680.0f;
    EXPECT_TRUE(sameDocument(doc, expected));
    EXPECT_EQ(app.fileName.str(), "SMALL   .QD3");
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(app.currentMode, 6);
    EXPECT_EQ(app.recalcFlags, 0);  // the axes are set up and the results are in the file
    EXPECT_EQ(app.errorFlag, 0);
    const std::string busy = "---  読 込 中  ---";
    EXPECT_EQ(messageLine(), busy);
    EXPECT_TRUE(machine.shown.empty());
}

// Everything the file holds, set to values that test its syntax: quotes and
// commas inside texts, two-byte characters, exchanged columns, blank and
// zero cells, numbers that need the exponent form.
Document everyFieldSet() {
    Document d;
    const char* texts[] = {"\"quoted\", and more", "時間 [s]", "濃度, \"ppm\"", "右軸"};
    for (int i = 0; i < 4; ++i) d.graphTexts[i] = texts[i];
    d.comments[0] = "a,b";
    d.comments[1] = "\"";
    for (int i = 0; i < 5; ++i) d.printComments[i] = "印刷 " + std::to_string(i) + " \"x\"";
    for (int k = 0; k < STORAGE_COLUMNS; ++k) d.itemNames[k] = "名前" + std::to_string(k) + ",\"";
    d.columnOrder = {2, 0, 1, 6, 5, 4, 3};
    resizeTable(4, d);
    for (int row = 1; row <= 4; ++row) {
        for (int c = 0; c < STORAGE_COLUMNS; ++c) {
            d.dataTable[row][c] = std::strtof((std::to_string(row * 10 + c) + "E-9").c_str(), nullptr);
        }
    }
    d.dataTable[1][0] = EMPTY_CELL;
    d.dataTable[2][2] = ZERO_CODE;
    d.dataTable[3][6] = -1e30f;
    d.dataTable[4][1] = 123456.7f;
    d.legendCode = 531;
    d.titleCode = 24;
    d.tickFrameCode = 42;
    d.sizeCode = 122;
    d.yNameDirection = 2;
    d.boldMask = 15;
    for (int s = 0; s <= MAX_SERIES; ++s) {
        for (int kind = 1; kind <= 6; ++kind)
            d.seriesStats[s].value(kind) = -0.125f * static_cast<float>(s + kind);
    }
    for (int s = 1; s <= MAX_SERIES; ++s) {
        d.seriesStyle[s] = {static_cast<int16_t>(12 + s), static_cast<int16_t>(29 + s), 3, 3, 4, 2};
        d.pointCount[s] = static_cast<int16_t>(100 * s);
        for (int k = 1; k <= FORMULA_COUNT; ++k) {
            d.coefA[k][s] = std::strtod((std::to_string(s * k) + "E-300").c_str(), nullptr);
            d.coefB[k][s] = std::strtod(("-9876543210.12345" + std::to_string(s)).c_str(), nullptr);
            d.corrR[k][s] = -0.9876543f;
            d.fitStatus[k][s] = static_cast<int16_t>(k % 2 == 0 ? -1 : 0);
        }
        d.coefC[s] = std::strtod((std::to_string(s) + ".5E20").c_str(), nullptr);
        d.bestFormula[s] = static_cast<int16_t>(1 + s % 5);
    }
    d.axes[0] = {-1e-10f, 5e9f, 0.25f, 0.5f, 0, 2};
    d.axes[1] = {1.0f, 2.0f, 0.1f, 0.2f, -1, 1};
    d.axes[2] = {-3.0f, 3.0f, 1.0f, 1.0f, 0, 0};
    return d;
}

TEST_F(DataFileReader, EveryFieldSurvivesARoundTrip) {
    const Document original = everyFieldSet();
    save("ALL.QD3", original);
    ASSERT_TRUE(load("ALL.QD3")) << machine.shown.front();
    EXPECT_TRUE(sameDocument(doc, asReadBack(original)));
    const std::string title = "\"quoted\", and more";
    EXPECT_EQ(doc.graphTexts[0].trimmed(), title);
    // The first displayed column was storage column 2; it is column 0 now.
    EXPECT_EQ(doc.dataTable[2][0], ZERO_CODE);
    EXPECT_TRUE(isEmptyCell(doc.dataTable[1][1]));
}

TEST_F(DataFileReader, SeriesNotInUseKeepWhatTheDocumentHeld) {
    Document original = everyFieldSet();
    original.seriesCount = 3;
    save("THREE.QD3", original);
    doc = Document();
    doc.coefC[5] = 77.0;
    ASSERT_TRUE(load("THREE.QD3"));
    EXPECT_EQ(doc.seriesCount, 3);
    EXPECT_EQ(doc.coefC[3], original.coefC[3]);
    EXPECT_EQ(doc.coefC[5], 77.0);  // no result line for series 5 in the file
    for (int row = 1; row <= doc.rowCount; ++row) {
        EXPECT_TRUE(isEmptyCell(doc.dataTable[row][4])) << row;
    }
}

TEST_F(DataFileReader, AnUnsetHorizontalAxisOwesTheWholeCalculation) {
    Document original = smallDocument();
    original.axes[0].interval1 = 0.0f;
    save("UNSET.QD3", original);
    ASSERT_TRUE(load("UNSET.QD3"));
    EXPECT_EQ(app.recalcFlags, 15);
}

TEST_F(DataFileReader, ATableWithoutRowsReadsAsNoRows) {
    dir.write("EMPTY.QD3", fixtureBytes("EMPTY.QD3"));
    doc = smallDocument();
    ASSERT_TRUE(load("EMPTY.QD3"));
    EXPECT_EQ(doc.rowCount, 0);
    EXPECT_EQ(doc.dataTable.size(), 1u);
    EXPECT_EQ(doc.seriesCount, 1);
    EXPECT_EQ(app.recalcFlags, 15);
}

// The data lines of SMALL.QD3 replaced by those given (three rows, two series).
std::string withDataLines(const std::string& rows) {
    std::string bytes = fixtureBytes("SMALL.QD3");
    const std::size_t at = bytes.find("1,2,\r\n");
    return bytes.substr(0, at) + rows;
}

TEST_F(DataFileReader, DataFieldsAreBlankZeroOrTheirNumber) {
    // Letters are the number 0, not a blank; an empty field is a blank.
    dir.write("CELLS.QD3", withDataLines("1.5,,0\r\nabc,-2.5E+3,.5\r\n\"7\",1D2,  3  \r\n"));
    ASSERT_TRUE(load("CELLS.QD3"));
    const TableRow rows[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {1.5f, EMPTY_CELL, ZERO_CODE, 0, 0, 0, 0},
        {ZERO_CODE, -2500.0f, 0.5f, 0, 0, 0, 0},
        {7.0f, 100.0f, 3.0f, 0, 0, 0, 0},
    };
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(doc.dataTable[row], rows[row]) << "row " << row;
    }
}

// Files whose calculation was never run hold 0 as their best formula.
TEST_F(DataFileReader, AnUncalculatedBestFormulaReadsAsTheLine) {
    std::string bytes = fixtureBytes("SMALL.QD3");
    const std::size_t at = bytes.find(",4.5,1\r\n");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 7, ",4.5,0\r\n");
    dir.write("ZERO.QD3", bytes);
    ASSERT_TRUE(load("ZERO.QD3"));
    for (int s = 1; s <= doc.seriesCount; ++s) {
        EXPECT_GE(doc.bestFormula[s], 1) << "series " << s;
    }
}

// The reader takes fields as a stream: where a line ends does not matter.
TEST_F(DataFileReader, FieldsAreTakenAsAStream) {
    dir.write("STREAM.QD3", withDataLines("1.5,\r\n,0\r\n2,3,4,5,,6\r\n"));
    ASSERT_TRUE(load("STREAM.QD3"));
    EXPECT_EQ(doc.dataTable[1], (TableRow{1.5f, EMPTY_CELL, EMPTY_CELL, 0, 0, 0, 0}));
    EXPECT_EQ(doc.dataTable[2], (TableRow{ZERO_CODE, 2.0f, 3.0f, 0, 0, 0, 0}));
    EXPECT_EQ(doc.dataTable[3], (TableRow{4.0f, 5.0f, EMPTY_CELL, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace datafile_test
