#include <string>
#include <vector>

#include "print/listing.h"
#include "print/print_document.h"
#include "print_fixture.h"

namespace {

void put(int row, int col, const std::string& text) {
    console_locate(row, col);
    console_print(text);
}

class ListingTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        doc.seriesCount = 3;
        doc.itemNames[1] = "Weight";
        doc.itemNames[2] = "Height";
        doc.itemNames[3] = "Age";
    }
};

TEST_F(ListingTest, DataLinesShowBlanksZerosAndRowNumbers) {
    resizeTable(10);
    doc.dataTable[1] = {1.5f, ZERO_CODE, EMPTY_CELL, -2.25f, 0, 0, 0};
    doc.dataTable[10] = {1234567.0f, 1e-10f, 3.0f, EMPTY_CELL, 0, 0, 0};
    // Exchanged columns print in their logical order.
    std::swap(doc.columnOrder[1], doc.columnOrder[3]);
    const ListingBlock block = dataListing(doc);
    EXPECT_EQ(block.cols, 56);
    EXPECT_EQ(block.header,
              " No.       X     " + std::string(" Age         ") + " Height      " + " Weight      ");
    ASSERT_EQ(block.body.size(), 11u);
    EXPECT_EQ(block.body[0].text, std::string(56, '-'));
    const std::string blank(13, ' ');
    EXPECT_EQ(block.body[1].text, " 1    1.5         -2.25       " + blank + "  0          ");
    EXPECT_EQ(block.body[2].text, " 2  " + blank + blank + blank + blank);
    EXPECT_EQ(block.body[10].text,
              " 10 " + std::string("  1234567    ") + blank + "  3          " + "  1E-10      ");
    for (const ListingLine& line : block.body) EXPECT_EQ(line.text.size(), 56u);
}

TEST_F(ListingTest, RowNumbersUpTo500FitTheirFourColumns) {
    doc.seriesCount = 1;
    resizeTable(500);
    const ListingBlock block = dataListing(doc);
    EXPECT_EQ(block.body[500].text.substr(0, 4), " 500");
    EXPECT_EQ(block.body[99].text.substr(0, 4), " 99 ");
}

TEST_F(ListingTest, TheFrameCentresTheBlockAndEscEndsTheBodyOnly) {
    ListingBlock block;
    block.cols = 56;
    block.header = "header";
    block.body = {{"line 1"}, {"line 2"}, {"indented", 6}, {"line 4"}};
    machine.keysAtPoll[2] = "x";  // dropped
    machine.keysAtPoll[4] = ESC_KEY;
    printer_set_width(160);
    printListing(block, {"y1 = x", "y3 = 2x"}, printerCommandSet(Printer::PcPr201));
    printer_job_end();
    // On the PC-PR201 a listing is 160 columns wide: (160 - 56) / 2 = 52.
    const std::string tab(51, ' ');
    const std::string rule(56, '=');
    const std::string expected = bytes({27, 'H', 28, 'B', 28}) + "m1/1,1/2,." + tab + rule + "\r\n" + tab +
                                 "header\r\n" + tab + "line 1\r\n" + tab + "line 2\r\n" + tab +
                                 "      indented\r\n" + tab + rule + "\r\n" + tab + "     y1 = x\r\n" + tab +
                                 "     y3 = 2x\r\n";
    EXPECT_TRUE(sameBytes(printed(), expected));
    EXPECT_EQ(machine.polls, 4);
    EXPECT_EQ(app.cancelled, 0);
}

TEST_F(ListingTest, ResultsCopyTheScreenUnderTheLabelsOfTheLogarithms) {
    doc.seriesCount = 6;
    // Values as the results screen shows them: series p at column 9p + 18.
    put(7, 27, " 2.171E-1");
    put(7, 72, "-1.5");
    put(23, 36, " 4.000");
    for (const bool natural : {false, true}) {
        const ListingBlock block = resultsListing(doc, natural);
        EXPECT_EQ(block.cols, 104);
        EXPECT_EQ(block.header.size(), 104u);
        EXPECT_EQ(block.header.substr(0, 26), std::string(26, ' '));
        // The full rule, 20 label lines, 4 short rules and the rule after the fits.
        ASSERT_EQ(block.body.size(), 26u);
        const std::string lny = natural ? "    lny=A+Bx        A " : "    logy=A+Bx       A ";
        const std::string empty(9, ' ');
        std::string line7 = "    " + lny + "  2.171E-1   ";
        for (int p = 2; p <= 5; ++p) line7 += " " + empty + "   ";
        line7 += " -1.5        ";
        EXPECT_EQ(block.body[5].text, line7);
        EXPECT_EQ(block.body[5].indent_cols, 0);
        const std::string labelOf23 = " 統 " + std::string("    最小値            ");
        EXPECT_EQ(block.body[22].text.substr(0, 26), labelOf23.substr(0, 26));
    }
    const ListingBlock block = resultsListing(doc, false);
    // Rules after lines 6, 9, 12 and 15 are short and indented, the one after
    // line 19 full.
    const std::vector<int> shortRules = {4, 8, 12, 16};
    for (const int at : shortRules) {
        EXPECT_EQ(block.body[static_cast<std::size_t>(at)].text, std::string(98, '-'));
        EXPECT_EQ(block.body[static_cast<std::size_t>(at)].indent_cols, 6);
    }
    EXPECT_EQ(block.body[21].text, std::string(104, '-'));
    EXPECT_EQ(block.body[25].text.substr(0, 26), "    " + std::string("    標準偏差          "));
    EXPECT_EQ(block.body[25].text.substr(26 + 13, 13), "  4.000      ");
    // On ESC/P the block of six series starts at column 8.
    EXPECT_EQ(listingTab(printerCommandSet(Printer::EscP).lineWidth_chars[1], block.cols), 8);
}

TEST_F(ListingTest, EstimatesStopAtTheFirstLineWithNothingTyped) {
    doc.bestFormula = {0, 1, 4, 0, 0, 0, 0};  // series 3 was never calculated
    put(5, 1, "2");
    put(5, 9, " 5");
    put(5, 21, " OverFlow");
    put(6, 1, "-1.5");
    put(6, 9, "-1");
    put(8, 1, "9");  // after the gap: not printed
    const ListingBlock block = estimatesListing(doc);
    EXPECT_EQ(block.cols, 48);
    EXPECT_EQ(block.header.substr(0, 9), "    X    ");
    ASSERT_EQ(block.body.size(), 4u);
    EXPECT_EQ(block.body[0].text,
              " (回帰式)" + std::string("  1.一次     ") + "  4.羃乗     " + std::string(13, ' '));
    EXPECT_EQ(block.body[1].text, std::string(48, '-'));
    // One blank, the 8 columns of X, and one blank and 12 columns a series.
    EXPECT_EQ(block.body[2].text,
              " 2       " + std::string("  5          ") + "  OverFlow   " + std::string(13, ' '));
    EXPECT_EQ(block.body[3].text, " -1.5    " + std::string(" -1          ") + std::string(26, ' '));
}

TEST_F(ListingTest, EstimatesEndAboveTheFormulaArea) {
    doc.bestFormula = {0, 2, 3, 5, 0, 0, 0};
    EXPECT_EQ(estimatesListing(doc).body.size(), 2u) << "nothing typed: the names and the rule";
    // With three series the estimates take lines 5 to 20; line 21 holds the
    // formula of series 1.
    for (int line = 5; line <= 20; ++line) put(line, 1, std::to_string(line));
    put(21, 5, "y1 = 2x");
    const ListingBlock block = estimatesListing(doc);
    ASSERT_EQ(block.body.size(), 18u);
    EXPECT_EQ(block.body.back().text.substr(0, 3), " 20");
}

TEST_F(ListingTest, ListingsCloseWithTheChosenFormulaOfEverySeriesWithData) {
    for (int p = 1; p <= 3; ++p) {
        doc.coefA[4][static_cast<std::size_t>(p)] = 0.0;  // power fit y = x^2
        doc.coefB[4][static_cast<std::size_t>(p)] = 2.0;
        doc.coefA[1][static_cast<std::size_t>(p)] = 1.0;  // linear fit y = 2x + 1
        doc.coefB[1][static_cast<std::size_t>(p)] = 2.0;
    }
    doc.pointCount = {0, 3, 0, 2, 0, 0, 0};
    doc.bestFormula = {0, 4, 1, 1, 0, 0, 0};
    const std::vector<std::string> lines = listingFormulaLines(doc);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 11), "y1 = 1x^2  ") << "plain text, no superscript mark";
    EXPECT_EQ(lines[1].substr(0, 12), "y3 = 2x +1  ");
}

TEST_F(ListingTest, ScreenColumnsKeepTheirWidthWhereACharacterIsCut) {
    put(3, 1, "ab漢字cd");  // 漢 in columns 3-4, 字 in 5-6
    EXPECT_EQ(screenColumns(3, 1, 6), "ab漢字");
    EXPECT_EQ(screenColumns(3, 4, 7), " 字c");
    EXPECT_EQ(screenColumns(3, 2, 5), "b漢 ");
}

}  // namespace
