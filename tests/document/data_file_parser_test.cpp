/*
 * Checks how files in the old format become a document. The conversion functions are tried first
 * on single values: axis limits and spacings, logarithmic spacings and packed figure codes. Then
 * readDataFile takes a complete old file from drive A:, which shows what is converted, what stays
 * as the document had it and how the application state is left. The last test cuts the file short
 * at two places and expects the document unchanged each time.
 */
#include "document/data_file_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "data_file_fixture.h"
#include "document/data_file_reader.h"

namespace datafile_test {
namespace {

TEST(DataFileFormat, ANumberFieldIsANumberAndNothingElse) {
    struct Case {
        const char* field;
        bool number;
    };
    // Blanks alone count as a number and d may introduce the exponent, but an exponent letter
    // without digits or a blank between digits does not pass.
    const Case cases[] = {
        {"", true},       {"   ", true}, {"12", true},   {" -3.5 ", true}, {"+.5", true},
        {"2.", true},     {"1E5", true}, {"1d-3", true}, {"\t7\t", true},  {"1E", false},
        {"1E+", false},   {".", false},  {"-", false},   {"1 2", false},   {"12x", false},
        {"1.2.3", false}, {"E5", false}, {"1,5", false}, {"\"1\"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isNumberField(c.field), c.number) << '"' << c.field << '"';
}

struct AxisCase {
    const char* what;
    Axis old;
    Axis converted;
};

TEST(LegacyAxis, ValuesAreRoundedAndGetALabelSpacing) {
    // The label spacing is a multiple of the tick spacing that grows with the number of ticks: 80
    // / 10 = 8 gives 1 x 10, 160 / 10 = 16 gives 2 x 10, 170 / 10 = 17 gives 5 x 10 and 401 / 10 =
    // 40.1 gives 10 x 10. In the last row the rounded spacing counts: just under 10 ticks, so
    // labels come every 2 x 12.35 = 24.7. Without a span or a tick spacing the axis becomes 0 to
    // 10.
    const AxisCase cases[] = {
        {"no span", {1, 1, 2, 7, 0, 0}, {0, 10, 1, 1, 0, 0}},
        {"no tick spacing", {0, 50, 0, 3, 0, 0}, {0, 10, 1, 1, 0, 0}},
        {"eight ticks", {0, 80, 10, 0, 0, 0}, {0, 80, 10, 10, 0, 0}},
        {"sixteen ticks", {0, 160, 10, 0, 0, 0}, {0, 160, 10, 20, 0, 0}},
        {"seventeen ticks", {0, 170, 10, 0, 0, 0}, {0, 170, 10, 50, 0, 0}},
        {"forty ticks", {100, 500, 10, 0, 0, 0}, {100, 500, 10, 50, 0, 0}},
        {"many ticks", {0, 401, 10, 0, 0, 0}, {0, 401, 10, 100, 0, 0}},
        {"falling axis", {80, 0, 10, 0, 0, 0}, {80, 0, 10, 10, 0, 0}},
        {"four digits", {0.123456f, 123.456f, 12.3456f, 0, 0, 0}, {0.1235f, 123.5f, 12.35f, 24.7f, 0, 0}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        Axis axis = c.old;
        convertLegacyAxisValues(axis);
        EXPECT_FLOAT_EQ(axis.start, c.converted.start);
        EXPECT_FLOAT_EQ(axis.end, c.converted.end);
        EXPECT_FLOAT_EQ(axis.interval1, c.converted.interval1);
        EXPECT_FLOAT_EQ(axis.interval2, c.converted.interval2);
    }
}

TEST(LegacyAxis, LogarithmicTicksFollowTheDecades) {
    // Ticks are 0.1 apart for 3 decades, 0.2 for 4, 0.5 for 5 and 5.4, and 1 for 6 and 60. A
    // falling axis counts its decades the same way.
    const struct {
        float start, end, interval1;
    } cases[] = {{0, 3, 0.1f}, {-1, 3, 0.2f}, {-2, 3, 0.5f}, {0, 5.4f, 0.5f},
                 {0, 6, 1},    {-30, 30, 1},  {3, 0, 0.1f}};
    for (const auto& c : cases) {
        Axis axis{c.start, c.end, 7.0f, 0.0f, -1, 0};
        convertLegacyLogAxis(axis);
        EXPECT_FLOAT_EQ(axis.interval1, c.interval1) << c.start << " to " << c.end;
        // The old tick spacing is not dropped but becomes the label spacing.
        EXPECT_FLOAT_EQ(axis.interval2, 7.0f);
    }
}

TEST(LegacyFigureCodes, SizeAndLegendComeFromTheOldCodes) {
    Document d;
    d.sizeCode = 312;
    d.titleCode = 24;
    d.tickFrameCode = 42;
    // The first code supplies the two upper digits of sizeCode: 21 over 312 gives 212, and further
    // down 12 over 212 gives 122.
    ASSERT_TRUE(convertLegacyFigureCodes(21, 23, d));
    EXPECT_EQ(d.sizeCode, 212);  // the frame weight digit stays
    EXPECT_EQ(d.legendCode, 232);
    EXPECT_EQ(d.titleCode, 12);
    EXPECT_EQ(d.tickFrameCode, 42);
    ASSERT_TRUE(convertLegacyFigureCodes(12, 5, d));
    EXPECT_EQ(d.sizeCode, 122);
    EXPECT_EQ(d.legendCode, 51);
    EXPECT_FALSE(convertLegacyFigureCodes(0, 4000, d));
}

TEST_F(DataFileTest, LegacyFilesAreReadWithTheirConversions) {
    dir.write("OLDFILE.DAT", fixtureBytes("OLDFILE.DAT"));
    doc.tickFrameCode = 42;
    doc.seriesStats[1].maxY = 3.0f;
    // The reader takes the display name from here and leaves it in app.fileName.
    app.convertedFileName = "OLDFILE .DAT";
    ASSERT_TRUE(readDataFile("A:\\OLDFILE.DAT")) << machine.shown.front();
    const std::string names[] = {"X", "A", "B", "C", "D", "E", "F"};
    for (int k = 0; k < STORAGE_COLUMNS; ++k) EXPECT_EQ(doc.itemNames[k].trimmed(), names[k]);
    const std::string title = "旧表題";
    EXPECT_EQ(doc.graphTexts[0].trimmed(), title);
    EXPECT_EQ(doc.printComments[4].trimmed(), "p4");
    EXPECT_EQ(doc.sizeCode, 211);
    EXPECT_EQ(doc.legendCode, 232);
    EXPECT_EQ(doc.titleCode, 12);
    EXPECT_EQ(doc.tickFrameCode, 42);
    EXPECT_EQ(doc.seriesStats[1].maxY, 3.0f);  // the old files hold none; they are recomputed
    const int markers[] = {0, 1, 2, 1, 4, 5, 6};
    const int yAxes[] = {0, 1, 2, 1, 1, 1, 1};
    for (int s = 1; s <= MAX_SERIES; ++s) {
        EXPECT_EQ(doc.seriesStyle[s].marker, markers[s]);
        EXPECT_EQ(doc.seriesStyle[s].yAxis, yAxes[s]);
        EXPECT_EQ(doc.seriesStyle[s].extent, 1);
    }
    EXPECT_TRUE(sameAxis(doc.axes[0], {0, 10, 1, 1, 0, 1}));
    EXPECT_TRUE(sameAxis(doc.axes[1], {0, 123.5f, 10, 20, 0, 0}));
    // Five decades: the old tick spacing labels, ticks every half decade.
    EXPECT_TRUE(sameAxis(doc.axes[2], {-2, 3, 0.5f, 2, -1, 2}));
    EXPECT_EQ(doc.pointCount[1], 12);
    EXPECT_EQ(doc.coefC[1], 0.125);
    EXPECT_EQ(doc.bestFormula[2], 2);
    // The old cells already carry the cell codes.
    EXPECT_EQ(doc.dataTable[1], (TableRow{1, ZERO_CODE, 7, 0, 0, 0, 0}));
    EXPECT_EQ(doc.dataTable[2], (TableRow{2, 5, 8, 0, 0, 0, 0}));
    EXPECT_EQ(doc.dataTable[3], (TableRow{3, EMPTY_CELL, 9, 0, 0, 0, 0}));
    EXPECT_EQ(app.recalcFlags, 7);
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(app.fileName.str(), "OLDFILE .DAT");
}

TEST_F(DataFileTest, ACutLegacyFileLeavesTheDocument) {
    const std::string bytes = fixtureBytes("OLDFILE.DAT");
    doc = smallDocument();
    const Document before = doc;
    // If the searched text were missing, find would return npos and substr the whole file. The
    // read would then succeed and the check below fail, so the test cannot pass without a real
    // cut.
    dir.write("OLDFILE.DAT", bytes.substr(0, bytes.find("7,8,9")));
    EXPECT_FALSE(readDataFile("A:\\OLDFILE.DAT"));
    EXPECT_TRUE(sameDocument(doc, before));
    dir.write("OLDFILE.DAT", bytes.substr(0, bytes.find("1,1,0,0,0,123.456")));
    EXPECT_FALSE(readDataFile("A:\\OLDFILE.DAT"));
    EXPECT_TRUE(sameDocument(doc, before));
    EXPECT_EQ(machine.shown.size(), 2u);
}

}  // namespace
}  // namespace datafile_test
