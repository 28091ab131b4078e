/*
 * Checks what the writer puts on the disk. Whole files are compared byte by byte with stored ones,
 * single lines are taken from dataFileLines and dataRowLine without a file, and a handle of the
 * wrong kind shows that errors come back as return values. The cells and names pass through the
 * column map on their way out.
 */
#include "document/data_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data_file_fixture.h"
#include "document/model/document.h"

namespace datafile_test {
namespace {

TEST(DataFileFormat, QuotesInTextsPassThroughAStandIn) {
    const std::string field = quotedField("a\"b  ");
    EXPECT_EQ(field.front(), '"');
    EXPECT_EQ(field.back(), '"');
    EXPECT_EQ(field.find('"', 1), field.size() - 1) << "no quote inside the field";
    EXPECT_EQ(textFromField(field.substr(1, field.size() - 2)), "a\"b");
}

TEST_F(DataFileTest, WrittenFilesMatchTheExpectedBytes) {
    save("SMALL.QD3", smallDocument());
    EXPECT_EQ(dir.read("SMALL.QD3"), fixtureBytes("SMALL.QD3"));

    newDocument(false);
    // Has to follow newDocument(false), which sets the count to six.
    doc.seriesCount = 1;
    save("EMPTY.QD3", doc);
    EXPECT_EQ(dir.read("EMPTY.QD3"), fixtureBytes("EMPTY.QD3"));
}

// After X and Y1 were exchanged and Y2 and Y3, the file shows the columns
// and their names as the screen does: no column map goes to the disk.
TEST(DataFileWriter, ExchangedColumnsAreWrittenInDisplayedOrder) {
    Document d = smallDocument();
    d.seriesCount = 3;
    // Row 1 stores 1, 2, blank, 7, so taking storage columns 1, 0, 3, 2 gives "2,1,7,". The last
    // field is blank but keeps its comma.
    d.columnOrder = {1, 0, 3, 2, 4, 5, 6};
    const std::vector<std::string> lines = dataFileLines(d);
    const std::string names = R"("A","時間","    Y 3","B","    Y 4","    Y 5","    Y 6","","","最後")";
    EXPECT_EQ(lines[1], names);
    EXPECT_EQ(dataRowLine(1, d), "2,1,7,");
    EXPECT_EQ(dataRowLine(2, d), "0,2,,3.5");
    EXPECT_EQ(dataRowLine(3, d), ",1.5,,0");
}

TEST(DataFileWriter, OnlyTheSeriesInUseHaveResultLinesAndColumns) {
    Document d = smallDocument();
    for (int m = 1; m <= MAX_SERIES; ++m) {
        d.seriesCount = static_cast<int16_t>(m);
        EXPECT_EQ(dataFileLines(d).size(), 7u + static_cast<std::size_t>(m));
        const std::string row = dataRowLine(1, d);
        // X plus m series make m + 1 fields, hence m commas.
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), m) << row;
    }
}

// A write that fails is handed to the caller's trap, not swallowed.
TEST_F(DataFileTest, WriteFailuresReachTheCaller) {
    FileHandle handle = NO_FILE;
    // Creates the file, so that the open for input below finds one.
    ASSERT_EQ(file_open(handle, "A:\\IN.QD3", FileMode::Output), DosError::None);
    file_close(handle);
    ASSERT_EQ(file_open(handle, "A:\\IN.QD3", FileMode::Input), DosError::None);
    EXPECT_EQ(writeDataFileHeader(handle), DosError::BadFileMode);
    EXPECT_EQ(writeDataFile(handle, doc), DosError::BadFileMode);
    // Supplies rows: without them there is no data line to write and so no error to return.
    doc = smallDocument();
    EXPECT_EQ(writeDataLines(handle, doc), DosError::BadFileMode);
    file_close(handle);
    EXPECT_EQ(writeDataFile(handle, doc), DosError::BadFileNumber);
}

}  // namespace
}  // namespace datafile_test
