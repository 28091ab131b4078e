/*
 * Gives the data file tests their common ground: a drive to write to, a record of messages, a
 * known document and a comparison of whole documents. A test saves a document through the real
 * writer functions, or puts prepared bytes into the directory, has the reader fill the global doc,
 * and hands both documents to sameDocument, which reports every differing field it finds in one
 * failure. smallDocument and the stored SMALL.QD3 describe the same content, so a change to one
 * needs the matching change to the other.
 */
#pragma once
// Drive A: on a fresh host directory, and a front end that keeps every
// message shown on line 25 while it is shown.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/host_dir_fixture.h"
#include "document/data_file_writer.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/platform.h"
#include "support/recording_machine.h"
#include "support/screen_test.h"
#include "support/screen_text.h"
#include "support/test_data.h"

namespace datafile_test {

// Line 25 without its surrounding blanks.
inline std::string messageLine() {
    // On a blank row both searches return npos, which substr would answer with an exception, so
    // that case gives an empty string. Text from index 2 to 5 has the length 5 - 2 + 1 = 4.
    const std::string text = screenRowBytes(25);
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Error messages are shown during a timed wait; busy messages stay until
// line 25 is written again.
class MessageFrontEnd : public RecordingMachine<std::string> {
public:
    MessageFrontEnd() : RecordingMachine(KeyHandOver::AtWaits, 1000) {}

    // Another name for the base's sleeps list, not a copy, so the messages recorded during timed
    // waits can be read here.
    std::vector<std::string>& shown = sleeps;

protected:
    std::string waitView() const override { return messageLine(); }
    std::string sleepView() const override { return messageLine(); }
};

inline std::string fixtureBytes(const std::string& name) {
    return testDataBytes("datafile", name);
}

class DataFileTest : public ScreenTest<MessageFrontEnd> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Maps A: to this test's own directory, where save puts its files. It has to precede the
        // first file access.
        drives_configure("A=" + dir.path(), dir.path());
        app.colour(ColourRole::Message) = 4;
    }

    // Writes d the way the save flow does: header, settings, data lines.
    void save(const std::string& name, const Document& d) {
        FileHandle handle = NO_FILE;
        // When the open fails, ASSERT_EQ leaves only this function and the calling test goes on.
        // The writes use EXPECT_EQ, so a failed one still reaches file_close.
        ASSERT_EQ(file_open(handle, "A:\\" + name, FileMode::Output), DosError::None);
        EXPECT_EQ(writeDataFileHeader(handle), DosError::None);
        EXPECT_EQ(writeDataFile(handle, d), DosError::None);
        EXPECT_EQ(writeDataLines(handle, d), DosError::None);
        EXPECT_EQ(file_close(handle), DosError::None);
    }

    HostDir dir;
};

// Collects the names of the fields in which two documents differ.
class DocumentDiff {
public:
    // Relies on the type's own ==, so floats must agree exactly, without a tolerance for rounding.
    template <typename T>
    void check(const char* name, const T& a, const T& b) {
        note(name, a == b);
    }
    // Arrays of records without a comparison of their own.
    template <typename T, typename Same>
    void checkEach(const char* name, const T& a, const T& b, Same same) {
        // Unequal sizes end the comparison before an element is read, which keeps the index valid
        // for b too.
        bool equal = a.size() == b.size();
        for (std::size_t i = 0; equal && i < a.size(); ++i) equal = same(a[i], b[i]);
        note(name, equal);
    }
    void note(const char* name, bool equal) {
        if (!equal) differences_ += std::string(differences_.empty() ? "" : ", ") + name;
    }
    ::testing::AssertionResult result() const {
        if (differences_.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "documents differ in " << differences_;
    }

private:
    std::string differences_;
};

inline bool sameStyle(const SeriesStyle& a, const SeriesStyle& b) {
    return a.marker == b.marker && a.lineKind == b.lineKind && a.lineStyle == b.lineStyle &&
           a.lineWidth == b.lineWidth && a.extent == b.extent && a.yAxis == b.yAxis;
}
inline bool sameAxis(const Axis& a, const Axis& b) {
    return a.start == b.start && a.end == b.end && a.interval1 == b.interval1 && a.interval2 == b.interval2 &&
           a.axisType == b.axisType && a.grid == b.grid;
}
inline bool sameStats(const SeriesStats& a, const SeriesStats& b) {
    // Kinds count from 1, in the order minY, maxY, meanY, sdY, minX, maxX.
    for (int kind = 1; kind <= 6; ++kind) {
        if (a.value(kind) != b.value(kind)) return false;
    }
    return true;
}

// Every field of the document, the cells by storage column.
inline ::testing::AssertionResult sameDocument(const Document& a, const Document& b) {
    // A field added to Document needs a line here, and one added to a style or an axis needs a
    // term in its comparison, or a difference in it goes unreported.
    DocumentDiff diff;
    diff.check("rowCount", a.rowCount, b.rowCount);
    diff.check("seriesCount", a.seriesCount, b.seriesCount);
    diff.check("dataTable", a.dataTable, b.dataTable);
    diff.check("columnOrder", a.columnOrder, b.columnOrder);
    diff.check("itemNames", a.itemNames, b.itemNames);
    diff.check("graphTexts", a.graphTexts, b.graphTexts);
    diff.check("comments", a.comments, b.comments);
    diff.check("printComments", a.printComments, b.printComments);
    diff.checkEach("seriesStyle", a.seriesStyle, b.seriesStyle, sameStyle);
    diff.checkEach("axes", a.axes, b.axes, sameAxis);
    diff.check("legendCode", a.legendCode, b.legendCode);
    diff.check("titleCode", a.titleCode, b.titleCode);
    diff.check("tickFrameCode", a.tickFrameCode, b.tickFrameCode);
    diff.check("sizeCode", a.sizeCode, b.sizeCode);
    diff.check("yNameDirection", a.yNameDirection, b.yNameDirection);
    diff.check("boldMask", a.boldMask, b.boldMask);
    diff.check("coefA", a.coefA, b.coefA);
    diff.check("coefB", a.coefB, b.coefB);
    diff.check("corrR", a.corrR, b.corrR);
    diff.check("fitStatus", a.fitStatus, b.fitStatus);
    diff.check("pointCount", a.pointCount, b.pointCount);
    diff.check("coefC", a.coefC, b.coefC);
    diff.check("bestFormula", a.bestFormula, b.bestFormula);
    diff.checkEach("seriesStats", a.seriesStats, b.seriesStats, sameStats);
    return diff.result();
}

// The document that SMALL.QD3 holds, with storage columns in logical order.
inline Document smallDocument() {
    Document d;
    d.graphTexts[0] = "A\"B\", C";
    d.graphTexts[1] = "時間 (s)";
    d.graphTexts[2] = "濃度";
    d.printComments[0] = "印刷１";
    d.printComments[4] = "最後";
    d.comments[0] = "コメント";
    d.itemNames[0] = "時間";
    d.itemNames[1] = "A";
    d.itemNames[2] = "B";
    d.seriesCount = 2;
    // Must come before the cells are set: a new document has only row 0, and resizing blanks the
    // cells already there.
    resizeTable(3, d);
    d.dataTable[1] = {1.0f, 2.0f, EMPTY_CELL, 7.0f, 0, 0, 0};  // Y3 is not in use and not saved
    // ZERO_CODE is a cell that holds the number zero, while a plain 0 is written as a blank.
    d.dataTable[2] = {2.0f, ZERO_CODE, 3.5f, 0, 0, 0, 0};
    d.dataTable[3] = {1.5f, EMPTY_CELL, ZERO_CODE, 0, 0, 0, 0};
    // Index 0 spans both series in use. Series 1 has the values 2 and 0 at X 1 and 2: mean 1, and
    // with n - 1 = 1 as divisor a standard deviation of sqrt(2) = 1.414214.
    d.seriesStats[0] = {0.0f, 3.5f, 0.0f, 0.0f, 1.0f, 2.0f};
    d.seriesStats[1] = {0.0f, 2.0f, 1.0f, 1.414214f, 1.0f, 2.0f};
    d.seriesStats[2] = {0.0f, 3.5f, 1.75f, 2.474874f, 1.5f, 2.0f};
    // Series 3 to 6 are not in use, yet the file carries their statistics.
    d.seriesStats[3].minY = 1e8f;
    d.seriesStats[4].maxY = -0.025f;
    d.seriesStats[5].meanY = 12345678.0f;
    d.seriesStats[6].sdY = 1.5e-7f;
    d.seriesStyle[1].lineKind = 1;
    d.seriesStyle[2].yAxis = 2;
    d.axes[0] = {0.0f, 10.0f, 1.0f, 2.0f, 0, 1};
    d.axes[1] = {0.0f, 100.0f, 10.0f, 20.0f, 0, 0};
    d.axes[2] = {-2.0f, 3.0f, 1.0f, 1.0f, -1, 2};
    d.pointCount[1] = 2;
    d.pointCount[2] = 2;
    // The first index is the formula, the second the series. Formula 3 gets only a status of -1
    // for series 1, no coefficients.
    d.coefA[1][1] = 1.5;
    d.coefB[1][1] = 1e-20;
    d.corrR[1][1] = 0.9999f;
    d.coefA[2][1] = -2.25;
    d.coefB[2][1] = 0.1;
    d.corrR[2][1] = -1.0f;
    d.fitStatus[3][1] = -1;
    d.coefA[4][1] = 123456789012.0;
    d.coefB[4][1] = 1.0 / 3.0;
    d.corrR[4][1] = 0.5f;
    d.coefA[5][1] = 1e100;
    d.coefB[5][1] = -1.25e-5;
    d.corrR[5][1] = 0.25f;
    d.coefC[1] = 4.5;
    d.bestFormula[2] = 5;
    return d;
}

}  // namespace datafile_test
