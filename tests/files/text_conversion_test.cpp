#include "files/text_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/data_file_reader.h"
#include "document/data_file_writer.h"
#include "document/model/cell_code.h"
#include "document/model/error_trap.h"
#include "support/test_data.h"
#include "text_conversion_fixture.h"

namespace textconv_test {
namespace {

std::string fixture(const std::string& name) {
    return testDataBytes("textconv", name);
}

std::string zeros(int count) {
    std::string line = "0";
    for (int i = 1; i < count; ++i) line += ",0";
    return line;
}

class TextConversionRuns : public TextConversionTest {
protected:
    // Loads A:\name as the file browser does, with the conversion in place.
    bool load(const std::string& name) {
        installTextConversion();
        app.convertedFileName = name;
        return readDataFile(app.currentPath + name);
    }
};

TEST_F(TextConversionRuns, LoadingACommaFileGivesADocumentNamedAfterIt) {
    dir.write("MEASURE.CSV", fixture("measure.csv"));
    doc.graphTexts[0] = "old title";
    type({fkey(KeyNumber::F1)});
    ASSERT_TRUE(load("MEASURE.CSV"));
    EXPECT_EQ(doc.rowCount, 3) << "neither the heading line nor the comments are rows";
    EXPECT_EQ(doc.seriesCount, 2);
    const std::vector<TableRow> rows(doc.dataTable.begin() + 1, doc.dataTable.end());
    // Empty fields stay empty; spaces inside a number of a comma file are
    // dropped.
    EXPECT_EQ(rows[0], (TableRow{ZERO_CODE, 20.5f, 1013.0f, 0, 0, 0, 0}));
    EXPECT_EQ(rows[1], (TableRow{1.0f, 21.0f, EMPTY_CELL, 0, 0, 0, 0}));
    EXPECT_EQ(rows[2], (TableRow{2.0f, EMPTY_CELL, 1011.0f, 0, 0, 0, 0}));
    EXPECT_EQ(doc.graphTexts[0].trimmed(), "") << "default settings replace the open document's";
    EXPECT_EQ(doc.itemNames[0].trimmed(), "time");
    EXPECT_EQ(doc.itemNames[1].trimmed(), "temp");
    EXPECT_EQ(doc.itemNames[2].trimmed(), "press");
    EXPECT_EQ(doc.itemNames[3].trimmed(), "Y3");
    EXPECT_EQ(machine.messages,
              std::vector<std::string>{"見出しを項目名にし、コメント 3 行を除きました ...."});
    EXPECT_EQ(app.fileName.str(), "MEASURE .QD3");
    EXPECT_EQ(app.unsavedChanges, -1);
    EXPECT_EQ(app.recalcFlags, RECALC_ALL);
    EXPECT_EQ(app.errorFlag, 0);
    EXPECT_TRUE(hostFiles("TMP").empty()) << "work file and converted file are both removed";
}

TEST_F(TextConversionRuns, ANewDataFileHoldsTheDefaultSettingsAndTheRows) {
    dir.write("TABS.TXT", fixture("tabs.txt"));
    doc.legendCode = 345;
    doc.tickFrameCode = 22;
    resizeTable(1);
    const Document before = doc;
    type({fkey(KeyNumber::F1)});
    const TextConversionResult result = convertToNewFile("TABS.TXT");
    ASSERT_TRUE(result.converted);
    EXPECT_EQ(result.newFileName.str(), "TABS    .QD3");
    const std::string header = "\"ヴェルナ２\"";
    std::vector<std::string> expected = {
        header,
        R"("","","","","","","","")",
        R"("X","Y1","Y2","Y3","Y4","Y5","Y6","","","")",
        "3,2,345,12,311,1,0,22",
        zeros(21),
        zeros(21),
        "1,2,3,4,5,6,6,6,6,6,6,6,1,2,3,4,5,1",
        "2,2,2,2,2,1,1,1,1,1,1,1,1,1,1,1,1,1",
        zeros(12),
        zeros(6),
        zeros(22) + ",1",
        zeros(22) + ",1",
        // An empty field between tabs is an empty cell, and so is the third
        // field that the last line does not have.
        "1,2,3",
        "4,,6",
        "7.5,8,",
    };
    EXPECT_EQ(hostLines("TABS.QD3"), expected);
    EXPECT_EQ(doc.rowCount, before.rowCount);
    EXPECT_EQ(doc.legendCode, before.legendCode);
    EXPECT_TRUE(hostFiles("TMP").empty());
}

TEST_F(TextConversionRuns, ClearFlagZeroLendsTheOpenDocumentsTextsAndSettings) {
    dir.write("TABS.TXT", fixture("tabs.txt"));
    doc.graphTexts[0] = "Growth";
    doc.itemNames[0] = "Day";
    doc.seriesCount = 1;
    doc.coefA[1][2] = 2.5;  // a result of series 2, which the open document does not use
    resizeTable(7);
    const Document before = doc;
    type({ENTER, "0", fkey(KeyNumber::F1)});
    ASSERT_TRUE(convertToNewFile("TABS.TXT").converted);
    Document lent = before;
    lent.rowCount = 3;
    lent.seriesCount = 2;
    std::vector<std::string> expected = {dataFileHeaderLine()};
    for (const std::string& line : dataFileLines(lent)) expected.push_back(line);
    for (const char* row : {"1,2,3", "4,,6", "7.5,8,"}) expected.push_back(row);
    EXPECT_EQ(hostLines("TABS.QD3"), expected);
    EXPECT_EQ(doc.rowCount, 7);
    EXPECT_EQ(doc.seriesCount, 1);
}

TEST_F(TextConversionRuns, ChosenColumnsFeedXAndTheirYsAndTheOthersStayEmpty) {
    dir.write("TABS.TXT", fixture("tabs.txt"));
    // X from field 3; Y1 and Y2 blanked; Y3 from field 1.
    type({ENTER, ENTER, "3 ", ENTER, "  ", ENTER, "  ", ENTER, "1 ", fkey(KeyNumber::F1)});
    ASSERT_TRUE(convertToNewFile("TABS.TXT").converted);
    const std::vector<std::string> lines = hostLines("TABS.QD3");
    ASSERT_GE(lines.size(), 3u);
    ASSERT_EQ(lines.size(), 16u) << "three result lines and three rows";
    EXPECT_EQ(lines[3].substr(0, 4), "3,3,") << "m is 3";
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"3,,,1", "6,,,4", ",,,7.5"}));
}

TEST_F(TextConversionRuns, EscapeLeavesTheDialogWithNothingWrittenAndTheScreenBack) {
    dir.write("TABS.TXT", fixture("tabs.txt"));
    for (int row = 2; row <= 24; ++row) {
        console_locate(row, 1);
        console_print(std::string(80, static_cast<char>('a' + row % 26)));
    }
    const Wait before = machine.view();
    type({ENTER, "2", ESC});
    const TextConversionResult result = convertToNewFile("TABS.TXT");
    EXPECT_FALSE(result.converted);
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(app.errorFlag, 0);
    EXPECT_EQ(hostFiles(), (std::vector<std::string>{"TABS.TXT", "TMP"}));
    EXPECT_TRUE(hostFiles("TMP").empty());
    const Wait after = machine.view();
    for (int row = 2; row <= 24; ++row) EXPECT_EQ(after.rows[row], before.rows[row]) << "row " << row;
}

TEST_F(TextConversionRuns, ALoadThatIsCancelledLeavesTheDocument) {
    dir.write("TABS.TXT", fixture("tabs.txt"));
    doc.graphTexts[0] = "kept";
    type({ESC});
    EXPECT_FALSE(load("TABS.TXT"));
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(doc.graphTexts[0].trimmed(), "kept");
    EXPECT_TRUE(hostFiles("TMP").empty());
}

TEST_F(TextConversionRuns, TheRowsEndAtTheFiveHundredthAcceptedLine) {
    std::string text = "# header\r\n";
    for (int i = 1; i <= 620; ++i) text += std::to_string(i) + "," + std::to_string(i * 2) + "\r\n# note\r\n";
    dir.write("LONG.CSV", text);
    type({fkey(KeyNumber::F1)});
    ASSERT_TRUE(load("LONG.CSV"));
    EXPECT_EQ(doc.rowCount, 500);
    EXPECT_EQ(doc.dataTable[500][0], 500.0f);
    EXPECT_EQ(doc.dataTable[500][1], 1000.0f);
    EXPECT_EQ(machine.messages,
              std::vector<std::string>{"コメント 501 行を除き、500 行で打ち切りました ...."});
}

struct Refusal {
    const char* why;
    std::vector<Key> keys;
    std::vector<std::string> messages;
};

TEST_F(TextConversionRuns, ChoicesThatCannotBeCarriedOutAreRefusedWithTheirMessages) {
    const std::string existing = "\"ヴェルナ２\"\r\nmine\r\n";
    const std::vector<Refusal> cases = {
        {"no Y column",
         {ENTER, ENTER, ENTER, "  ", ENTER, "  ", fkey(KeyNumber::F1)},
         {"データ指定が不正です ....."}},
        {"a listed name", {"LISTED", fkey(KeyNumber::F1)}, {"同名のファイルがあります ....."}},
        {"a file the list does not show",
         {"HIDDEN", fkey(KeyNumber::F1)},
         {"同名のファイルがあります ....."}},
        {"a name that is no file name",
         {"A*B ", fkey(KeyNumber::F1)},
         {"ファイル名が不適当です  .....", "ファイル変換できませんでした（Err＝64）"}},
    };
    for (const Refusal& c : cases) {
        dir.write("TABS.TXT", fixture("tabs.txt"));
        dir.write("HIDDEN.QD3", existing);
        machine.messages.clear();
        type(c.keys);
        const TextConversionResult result = convertToNewFile("TABS.TXT", {text12("LISTED  .QD3")});
        EXPECT_FALSE(result.converted) << c.why;
        EXPECT_EQ(app.errorFlag, -1) << c.why;
        EXPECT_EQ(machine.messages, c.messages) << c.why;
        EXPECT_EQ(hostFiles(), (std::vector<std::string>{"HIDDEN.QD3", "TABS.TXT", "TMP"})) << c.why;
        EXPECT_EQ(dir.read("HIDDEN.QD3"), existing) << c.why;
        EXPECT_TRUE(hostFiles("TMP").empty()) << c.why;
    }
}

TEST_F(TextConversionRuns, FilesThatAreNoTablesAreRefusedBeforeTheDialog) {
    struct Case {
        const char* file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"report.prn", "テキストファイルではありません  ....."},
        {"single.txt", "データ項目が１個しかありません ....."},
        {"notes.txt", "ファイル変換できませんでした（Err＝62）"},
    };
    for (const Case& c : cases) {
        dir.write("INPUT.TXT", fixture(c.file));
        machine.messages.clear();
        EXPECT_FALSE(convertToNewFile("INPUT.TXT").converted) << c.file;
        EXPECT_EQ(app.errorFlag, -1) << c.file;
        EXPECT_EQ(machine.messages, std::vector<std::string>{c.message}) << c.file;
        EXPECT_TRUE(machine.waits.empty()) << c.file << ": no dialog";
    }
}

TEST_F(TextConversionRuns, AFailureWhileConvertingRemovesTheHalfWrittenFile) {
    dir.write("HUGE.CSV", "1,2\r\n3,4E40\r\n");
    type({fkey(KeyNumber::F1)});
    EXPECT_FALSE(convertToNewFile("HUGE.CSV").converted);
    EXPECT_EQ(machine.messages, std::vector<std::string>{"ファイル変換できませんでした（Err＝6）"});
    EXPECT_EQ(hostFiles(), (std::vector<std::string>{"HUGE.CSV", "TMP"}));
    EXPECT_TRUE(hostFiles("TMP").empty());
}

TEST_F(TextConversionRuns, AConversionNeedsNoDirectoryOfTemporaryFilesAndTouchesNone) {
    dir.write("TABS.TXT", fixture("tabs.txt"));
    dir.write("TMP/@~TEMP.$$$", "other run");
    dir.write("TMP/@~QDCONV.$$$", "other run");
    for (const char* tempDir : {"A:\\TMP\\", "A:\\NOWHERE\\", "Q:\\"}) {
        app.tempDir = tempDir;
        machine.messages.clear();
        type({fkey(KeyNumber::F1)});
        ASSERT_TRUE(load("TABS.TXT")) << tempDir;
        EXPECT_EQ(doc.rowCount, 3) << tempDir;
        EXPECT_TRUE(machine.messages.empty()) << tempDir << ": " << machine.messages.front();
    }
    EXPECT_EQ(hostFiles("TMP"), (std::vector<std::string>{"@~QDCONV.$$$", "@~TEMP.$$$"}));
    EXPECT_EQ(dir.read("TMP/@~TEMP.$$$"), "other run");
}

TEST_F(TextConversionRuns, RunsWithNobodyToAskConvertWithTheFirstValuesInSilence) {
    setLoadConversion(&convertTextFileForLoadingWithDefaults);
    dir.write("EXCEL.CSV", fixture("excel_bom.csv"));
    app.convertedFileName = "EXCEL.CSV";
    ASSERT_TRUE(readDataFile(app.currentPath + "EXCEL.CSV"));
    EXPECT_EQ(doc.rowCount, 3);
    EXPECT_EQ(doc.itemNames[0].trimmed(), "conc");
    EXPECT_EQ(doc.itemNames[1].trimmed(), "signal");
    EXPECT_EQ(app.fileName.str(), "EXCEL   .QD3");
    EXPECT_EQ(app.recalcFlags, RECALC_ALL);

    dir.write("SINGLE.TXT", fixture("single.txt"));
    EXPECT_FALSE(readDataFile(app.currentPath + "SINGLE.TXT"));
    EXPECT_EQ(app.errorFlag, -1);
    EXPECT_EQ(app.errorCode, 103);
    EXPECT_EQ(doc.rowCount, 3) << "the document stays";
    EXPECT_TRUE(machine.waits.empty()) << "no question";
    EXPECT_TRUE(machine.messages.empty()) << machine.messages.front();
}

}  // namespace
}  // namespace textconv_test
