// Files that cannot be read as documents: each must leave the open document
// and the state around it exactly as they were, and say why.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_file_fixture.h"
#include "document/data_file_parser.h"
#include "document/data_file_reader.h"

namespace datafile_test {
namespace {

std::string replaced(const std::string& from, const std::string& to) {
    std::string bytes = fixtureBytes("SMALL.QD3");
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

std::string firstLines(int count) {
    const std::string bytes = fixtureBytes("SMALL.QD3");
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(0, at);
}

class ReadFailure : public DataFileTest {
protected:
    void SetUp() override {
        DataFileTest::SetUp();
        doc = smallDocument();
        doc.columnOrder = {1, 0, 2, 3, 4, 5, 6};
        doc.graphTexts[0] = "before";
        app.fileName = "BEFORE  .QD3";
        app.unsavedChanges = -1;
        app.recalcFlags = 5;
        app.currentMode = 2;
        before_ = doc;
    }

    // Reads name and checks that nothing but the error report changed.
    void expectRefused(const std::string& name, const std::string& message) {
        app.convertedFileName = "NAME    .QD3";
        machine.shown.clear();
        machine.beeps = 0;
        EXPECT_FALSE(readDataFile("A:\\" + name));
        EXPECT_TRUE(sameDocument(doc, before_));
        EXPECT_EQ(app.errorFlag, -1);
        EXPECT_EQ(app.fileName.str(), "BEFORE  .QD3");
        EXPECT_EQ(app.unsavedChanges, -1);
        EXPECT_EQ(app.recalcFlags, 5);
        EXPECT_EQ(app.currentMode, 2);
        ASSERT_EQ(machine.shown.size(), 1u);
        EXPECT_EQ(machine.shown[0], message);
        EXPECT_EQ(machine.beeps, 2);
    }

    Document before_;
};

struct BadFile {
    const char* what;
    std::string bytes;
    DosError error;  // None where the number depends on where the shifted fields land
};

std::vector<BadFile> badFiles() {
    return {
        {"empty file", "", DosError::TypeMismatch},
        {"another header", replaced("ヴェルナ２", "ヴェルナ３"), DosError::TypeMismatch},
        {"header only", firstLines(1), DosError::InputPastEnd},
        {"cut after the texts", firstLines(3), DosError::InputPastEnd},
        {"cut in the results", firstLines(9), DosError::InputPastEnd},
        {"cut in the data", firstLines(12), DosError::InputPastEnd},
        {"cut by a Ctrl-Z", firstLines(12) + "\x1a" + fixtureBytes("SMALL.QD3").substr(firstLines(12).size()),
         DosError::InputPastEnd},
        {"text for the row count", replaced("3,2,232", "abc,2,232"), DosError::TypeMismatch},
        {"quoted text for a statistic", replaced("0,0,0,1E+08", "\"x\",0,0,1E+08"), DosError::TypeMismatch},
        {"letters after a number", replaced(",232,", ",232x,"), DosError::TypeMismatch},
        {"exponent without digits", replaced("1D-20", "1D-"), DosError::TypeMismatch},
        {"501 rows", replaced("3,2,232", "501,2,232"), DosError::SubscriptOutOfRange},
        {"negative rows", replaced("3,2,232", "-1,2,232"), DosError::SubscriptOutOfRange},
        {"no series", replaced("3,2,232", "3,0,232"), DosError::SubscriptOutOfRange},
        {"seven series", replaced("3,2,232", "3,7,232"), DosError::SubscriptOutOfRange},
        {"integer beyond 16 bits", replaced(",232,", ",40000,"), DosError::Overflow},
        {"axis beyond single", replaced("0,10,1,2,", "0,1E+39,1,2,"), DosError::Overflow},
        {"cell beyond single", replaced("2,0,3.5", "2,0,3.5E+40"), DosError::Overflow},
        {"number beyond double", replaced("1D+100", "1D+400"), DosError::Overflow},
        {"best formula 9", replaced(",4.5,1\r\n", ",4.5,9\r\n"), DosError::SubscriptOutOfRange},
        {"marker 0", replaced("1,2,3,4,5,6,1,6", "0,2,3,4,5,6,1,6"), DosError::SubscriptOutOfRange},
        {"unclosed quote", replaced("\"時間 (s)\"", "\"時間 (s)"), DosError::None},
    };
}

TEST(DataFileParser, RefusesMalformedFilesByTheirError) {
    for (const BadFile& file : badFiles()) {
        SCOPED_TRACE(file.what);
        const ParsedDataFile parsed = parseDataFile(file.bytes, Document());
        EXPECT_NE(parsed.error, DosError::None);
        if (file.error != DosError::None) {
            EXPECT_EQ(parsed.error, file.error);
        }
    }
}

// Cut anywhere, the file is refused, unless the cut falls in its last row
// (a row cut after a comma still has all its fields).
TEST(DataFileParser, EveryCutOfAFileIsRefusedOrReadWhole) {
    const std::string bytes = fixtureBytes("SMALL.QD3");
    const std::size_t lastRow = bytes.rfind("1.5,,0");
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        const ParsedDataFile parsed = parseDataFile(std::string_view(bytes).substr(0, length), Document());
        if (parsed.error == DosError::None) {
            EXPECT_GE(length, lastRow + 4);
        }
    }
}

TEST(DataFileParser, ACtrlZEndsTheFile) {
    const std::string bytes = fixtureBytes("SMALL.QD3");
    const ParsedDataFile whole = parseDataFile(bytes, Document());
    const ParsedDataFile ended = parseDataFile(bytes + "\x1a" + "\"not\",\"data\"\r\n", Document());
    ASSERT_EQ(ended.error, DosError::None);
    EXPECT_EQ(ended.kind, DataFileKind::Own);
    EXPECT_TRUE(sameDocument(ended.document, whole.document));
}

// What the parser refuses, the load reports on line 25 and leaves the open
// document, its name and its state as they were.
TEST_F(ReadFailure, MalformedFilesLeaveTheDocumentWhole) {
    const std::string malformed(loadErrorMessage(DosError::InputPastEnd));
    const std::string notData(NOT_A_DATA_FILE_MESSAGE);
    for (const BadFile& file : badFiles()) {
        SCOPED_TRACE(file.what);
        dir.write("BAD.QD3", file.bytes);
        const bool ownHeader = file.bytes.find("ヴェルナ２") != std::string::npos;
        expectRefused("BAD.QD3", ownHeader ? malformed : notData);
        if (file.error != DosError::None) {
            EXPECT_EQ(app.errorCode, dosErrorNumber(file.error));
        }
    }
}

TEST_F(ReadFailure, AFileThatCannotBeOpenedIsReportedByItsError) {
    expectRefused("NONE.QD3", "ファイルが見つかりません ....");
    EXPECT_EQ(app.errorCode, 53);
    dir.make_dir("SUB");
    expectRefused("SUB", "読み込み時、エラーが発生しました (ERR=75) ....");
}

TEST(LoadErrorMessage, FollowsTheErrorNumber) {
    const std::string disk = "ディスクが準備されていません ....";
    EXPECT_EQ(loadErrorMessage(DosError::DiskNotReady), disk);
    const std::string name = "ファイル名が不適切です ....";
    EXPECT_EQ(loadErrorMessage(DosError::BadFileName), name);
    const std::string other = "読み込み時、エラーが発生しました (ERR=57) ....";
    EXPECT_EQ(loadErrorMessage(DosError::DeviceIoError), other);
}

// Stands in for the text conversion: it gives a document of three rows and
// names the new data file.
std::string g_convertedPath;

bool fakeConversion(const std::string& dosPath, Document& loaded) {
    g_convertedPath = dosPath;
    resizeTable(3, loaded);
    loaded.columnOrder = {2, 1, 0, 3, 4, 5, 6};
    app.convertedFileName = "CONVERT .QD3";
    return true;
}

// A conversion that fails after it has begun to fill the document.
bool failingConversion(const std::string&, Document& loaded) {
    resizeTable(99, loaded);
    app.errorFlag = -1;
    app.errorCode = 102;
    return false;
}

class Conversion : public ReadFailure {
protected:
    void SetUp() override {
        ReadFailure::SetUp();
        dir.write("TEXT.TXT", "1,2\r\n3,4\r\n");
    }
    void TearDown() override {
        setLoadConversion(nullptr);
        ReadFailure::TearDown();
    }
};

TEST_F(Conversion, WithoutAConversionTextFilesAreUnreadable) {
    expectRefused("TEXT.TXT", std::string(NOT_A_DATA_FILE_MESSAGE));
}

TEST_F(Conversion, AConvertedDocumentIsTakenWithTheIdentityMapAndOwesEverything) {
    setLoadConversion(&fakeConversion);
    app.convertedFileName = "TEXT    .TXT";
    ASSERT_TRUE(readDataFile("A:\\TEXT.TXT"));
    EXPECT_EQ(g_convertedPath, "A:\\TEXT.TXT");
    EXPECT_EQ(doc.rowCount, 3);
    EXPECT_EQ(doc.columnOrder, (std::array<int16_t, 7>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(app.fileName.str(), "CONVERT .QD3");
    EXPECT_EQ(app.unsavedChanges, -1);
    EXPECT_EQ(app.recalcFlags, 15);
    EXPECT_EQ(app.currentMode, 6);
}

TEST_F(Conversion, AFailedConversionChangesNothing) {
    setLoadConversion(&failingConversion);
    app.convertedFileName = "TEXT    .TXT";
    EXPECT_FALSE(readDataFile("A:\\TEXT.TXT"));
    EXPECT_TRUE(sameDocument(doc, before_));
    EXPECT_EQ(app.fileName.str(), "BEFORE  .QD3");
    EXPECT_TRUE(machine.shown.empty());  // the conversion speaks for itself
}

}  // namespace
}  // namespace datafile_test
