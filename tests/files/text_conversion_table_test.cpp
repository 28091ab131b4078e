// The files people have, converted with the dialog's first values: each
// gives the sheet it must, and says in one message what it did besides.

#include "files/text_conversion_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/data_file_writer.h"
#include "support/test_data.h"

namespace {

using Lines = std::vector<std::string>;

std::string fixture(const std::string& name) {
    return testDataBytes("textconv", name);
}

// The sheet as the data file would list it: names, then one line per row.
Lines names(const Document& d) {
    Lines out;
    for (int k = 0; k <= d.seriesCount; ++k)
        out.push_back(d.itemNames[static_cast<std::size_t>(k)].trimmed());
    return out;
}

Lines rows(const Document& d) {
    Lines out;
    for (int row = 1; row <= d.rowCount; ++row) out.push_back(dataRowLine(row, d));
    return out;
}

struct RealFile {
    const char* file;
    Lines names;
    Lines rows;
    std::string report;
};

TEST(TextConversionTable, RealWorldFilesGiveTheirSheetsAndSayWhatBecameOfTheRest) {
    const std::string header = "見出しを項目名にしました ....";
    const std::vector<RealFile> cases = {
        {"excel_bom.csv", {"conc", "signal"}, {".5,12.1", "1,20.4", "2,41"}, header},
        {"libreoffice.csv",
         {"x", "y", "note"},
         {"1,2.5,", "2,1234,", "3,,"},
         "見出しを項目名にし、数値でない 3 個のデータを空欄にしました ...."},
        {"european.csv", {"Zeit", "Wert", "Fehler"}, {"0,1.5,.1", "1,2.25,.15", "2,1234.5,.2"}, header},
        {"header.tsv", {"time", "value"}, {"0,1.5", "1,", "2,3.5"}, header},
        // The header of R's write.table names the fields after the row labels.
        {"r_table.txt",
         {"X", "x", "y"},
         {"1,1,2.5", "2,2,", "3,3,7.25"},
         "見出しを項目名にし、数値でない 1 個のデータを空欄にしました ...."},
        {"gnuplot.dat",
         {"X", "Y1", "Y2"},
         {"0,0,", ".5,.479426,", "1,.841471,", "1.5,.997495,"},
         "コメント 3 行を除き、数値でない 4 個のデータを空欄にしました ...."},
        {"nan_blank.csv",
         {"x", "y"},
         {"1,2", "2,", "3,", "4,", "5,"},
         "見出しを項目名にし、数値でない 3 個のデータを空欄にしました ...."},
        {"cr_only.txt", {"X", "Y1"}, {"1,2", "2,4", "3,6"}, ""},
        {"wide.csv",
         {"X", "Y1", "Y2", "Y3", "Y4", "Y5", "Y6"},
         {"1,2,3,4,5,6,7", "10,20,30,40,50,60,70"},
         ""},
        {"utf8_names.csv", {"濃度 (mM)", "吸光度?", "測定値の平均"}, {"1,.25,3", "2,.5,4"}, header},
        {"measure.csv",
         {"time", "temp", "press"},
         {"0,20.5,1013", "1,21,", "2,,1011"},
         "見出しを項目名にし、コメント 3 行を除きました ...."},
    };
    for (const RealFile& c : cases) {
        const TextImport imported = importTextWithDefaults(fixture(c.file), c.file, Document());
        ASSERT_EQ(imported.error, DosError::None) << c.file;
        EXPECT_EQ(names(imported.document), c.names) << c.file;
        EXPECT_EQ(rows(imported.document), c.rows) << c.file;
        EXPECT_EQ(conversionReport(imported.counts), c.report) << c.file;
    }
}

TEST(TextConversionTable, RowsBeyondTheFiveHundredthAreLeftOutAndSaidSo) {
    std::string text = "x,y\n";
    for (int i = 1; i <= 620; ++i) text += std::to_string(i) + "," + std::to_string(i * 2) + "\n";
    const TextImport imported = importTextWithDefaults(text, "LONG.CSV", Document());
    ASSERT_EQ(imported.error, DosError::None);
    EXPECT_EQ(imported.document.rowCount, 500);
    EXPECT_EQ(dataRowLine(500, imported.document), "500,1000");
    EXPECT_EQ(conversionReport(imported.counts), "見出しを項目名にし、500 行で打ち切りました ....");
    EXPECT_EQ(imported.newFileName.str(), "LONG    .QD3");

    // Exactly 500 rows lose nothing.
    text.resize(text.find("\n501,"));
    EXPECT_FALSE(importTextWithDefaults(text, "LONG.CSV", Document()).counts.rowsCut);
}

TEST(TextConversionTable, TheHeaderNeedsANumberInTheLineAfterIt) {
    struct Case {
        const char* why;
        std::string text;
        bool header;
        Lines rows;
    };
    const std::vector<Case> cases = {
        {"names over numbers", "a,b\n1,2\n", true, {"1,2"}},
        {"comments and blank lines before the header", "\n# made by hand\n\na,b\n\n1,2\n", true, {"1,2"}},
        {"a line with one number is no header", "a,1\n1,2\n", false, {",1", "1,2"}},
        {"two lines of names: neither is a header", "a,b\nmm,s\n1,2\n", false, {",", ",", "1,2"}},
        {"names alone are one row", "a,b\n", false, {","}},
        {"quoted numbers are numbers", "\"1\",\"2\"\n3,4\n", false, {"1,2", "3,4"}},
    };
    for (const Case& c : cases) {
        const TextAnalysis analysis = analyseText(c.text);
        ASSERT_EQ(analysis.error, DosError::None) << c.why;
        EXPECT_EQ(analysis.hasHeader, c.header) << c.why;
        const TextImport imported = importTextWithDefaults(c.text, "T.CSV", Document());
        EXPECT_EQ(rows(imported.document), c.rows) << c.why;
    }
}

TEST(TextConversionTable, TextsThatAreNoTablesFailWithTheirErrors) {
    struct Case {
        const char* why;
        std::string text;
        DosError error;
    };
    const std::vector<Case> cases = {
        {"nothing at all", "", DosError::InputPastEnd},
        {"only comments and blank lines", "# a\n\n% b\n", DosError::InputPastEnd},
        {"a form feed", "Page 1\f\n1,2\n", DosError::NotATextFile},
        {"one column", "1\n2\n", DosError::SingleDataItem},
        {"one column under a header", "x\n1\n", DosError::SingleDataItem},
        {"a number no cell can hold", "1,2\n3,4E40\n", DosError::Overflow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(importTextWithDefaults(c.text, "T.CSV", Document()).error, c.error) << c.why;
}

TEST(TextConversionTable, ChosenFieldsFillTheirColumnsAndTheHeaderNamesThem) {
    const TextAnalysis analysis = analyseText("a,b,c\n1,2,3\n4\n");
    // X from field 3, Y2 from field 1, Y1 from nothing.
    const ConvertedTable table = convertedTable(analysis, {3, 0, 1, 0, 0, 0, 0}, 2, MAX_ROWS);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (TableRow{3, EMPTY_CELL, 1, EMPTY_CELL, EMPTY_CELL, EMPTY_CELL, EMPTY_CELL}));
    EXPECT_EQ(table.rows[1],
              (TableRow{EMPTY_CELL, EMPTY_CELL, 4, EMPTY_CELL, EMPTY_CELL, EMPTY_CELL, EMPTY_CELL}))
        << "a short line leaves the fields it does not have empty";
    EXPECT_EQ(table.names, (std::array<std::string, 7>{"c", "", "a", "", "", "", ""}));
}

TEST(TextConversionTable, TheOpenDocumentLendsItsSettingsOnlyWhenAskedTo) {
    Document open;
    open.graphTexts[0] = "Growth";
    open.itemNames[0] = "day";
    open.itemNames[1] = "mass";
    open.itemNames[2] = "len";
    open.columnOrder = {1, 0, 2, 3, 4, 5, 6};  // the sheet shows mass, day, len
    open.seriesStyle[1].marker = 9;
    open.legendCode = 345;
    open.coefA[1][4] = 2.5;  // a result of a series the conversion does not reach
    const TextAnalysis analysis = analyseText("1,2\n");
    const ConvertedTable table = convertedTable(analysis, {1, 2, 0, 0, 0, 0, 0}, 1, MAX_ROWS);

    const Document lent = convertedDocument(table, false, open);
    EXPECT_EQ(lent.graphTexts[0].trimmed(), "Growth");
    EXPECT_EQ(lent.itemNames[0].trimmed(), "mass");
    EXPECT_EQ(lent.itemNames[1].trimmed(), "day");
    EXPECT_EQ(lent.seriesStyle[1].marker, 9);
    EXPECT_EQ(lent.columnOrder, (std::array<int16_t, 7>{0, 1, 2, 3, 4, 5, 6}));

    const Document cleared = convertedDocument(table, true, open);
    EXPECT_EQ(cleared.graphTexts[0].trimmed(), "");
    EXPECT_EQ(cleared.itemNames[0].trimmed(), "X");
    EXPECT_EQ(cleared.seriesStyle[1].marker, 1);
    for (const Document* d : {&lent, &cleared}) {
        EXPECT_EQ(d->legendCode, 345);
        EXPECT_EQ(d->coefA[1][4], 2.5);
        EXPECT_EQ(d->rowCount, 1);
        EXPECT_EQ(d->seriesCount, 1);
    }
}

}  // namespace
