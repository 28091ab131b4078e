#include "analysis/results_screen.h"
#include "document/model/app_state.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics.h"
#include "sheet_fixture.h"

namespace {

class ResultsScreenTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        doc.seriesCount = 3;
        // Series 1: ln y = 0.5 + x, the exponential fit the best one.
        for (int k = 1; k <= FORMULA_COUNT; ++k) {
            doc.coefA[k][1] = 2.0;
            doc.coefB[k][1] = 3.0;
            doc.corrR[k][1] = 0.5f;
        }
        doc.pointCount[1] = 4;
        doc.coefA[2][1] = 0.5;
        doc.coefB[2][1] = 1.0;
        doc.corrR[2][1] = 1.0f;
        doc.bestFormula[1] = 2;
        // Series 2: Y all <= 0, so the exponential and power fits failed.
        doc.pointCount[2] = 3;
        doc.fitStatus[2][2] = -1;
        doc.fitStatus[4][2] = -1;
        doc.bestFormula[2] = 1;
        // Series 3 has no points.
        doc.pointCount[3] = 0;
    }
    // What a text line holds in the column of series p.
    static std::string cellOf(int line, int p) {
        std::string row = screenRow(line);
        row.resize(CONSOLE_COLUMNS, ' ');
        return row.substr(static_cast<std::size_t>(9 * p + 17), 9);
    }
    static bool onFrameColour(int x, int y) { return gfx_point(x, y) == 9; }
};

TEST_F(ResultsScreenTest, CommonLogarithmsDivideTheExponentialCoefficientsByLn10) {
    drawResultsTable();
    EXPECT_EQ(cellOf(7, 1), " 2.171E-1");
    EXPECT_EQ(cellOf(8, 1), " 4.343E-1");  // 1 / ln 10 = 0.43429448
    EXPECT_EQ(cellOf(9, 1).substr(0, 7), " 1.0000");
    const std::string common = "    logy=A+Bx       A ";
    EXPECT_EQ(screenRow(7).substr(4, 22), common);
    EXPECT_EQ(app.currentMode, ModeResults);
}

TEST_F(ResultsScreenTest, NaturalLogarithmsShowTheCoefficientsAsKept) {
    app.naturalLog = -1;
    drawResultsTable();
    EXPECT_EQ(cellOf(7, 1).substr(0, 9), " 5.000E-1");
    EXPECT_EQ(cellOf(8, 1).substr(0, 6), " 1.000");
    const std::string natural = "    lny=A+Bx        A ";
    EXPECT_EQ(screenRow(7).substr(4, 22), natural);
}

TEST_F(ResultsScreenTest, OnlyTheBestFormulasRIsHighlighted) {
    drawResultsTable();
    EXPECT_EQ(console_color_at(9, 28), app.colour(ColourRole::Label));
    for (const int line : {6, 12, 15, 19})
        EXPECT_EQ(console_color_at(line, 28), app.colour(ColourRole::Text)) << line;
    EXPECT_EQ(console_color_at(6, 37), app.colour(ColourRole::Label)) << "formula 1 is series 2's best";
}

TEST_F(ResultsScreenTest, FailedFitsAreCrossedOutAndShowNothing) {
    drawResultsTable();
    // Block of formula 2 of series 2: from (351, 96) down to (279, 143).
    EXPECT_TRUE(onFrameColour(351, 96));
    EXPECT_TRUE(onFrameColour(315, 120));
    EXPECT_TRUE(onFrameColour(279, 143));
    EXPECT_TRUE(onFrameColour(315, 216)) << "formula 4";
    EXPECT_FALSE(onFrameColour(315, 72)) << "formula 1 is not crossed";
    for (const int line : {7, 8, 9, 13, 14, 15}) EXPECT_EQ(cellOf(line, 2), std::string(9, ' ')) << line;
    EXPECT_NE(cellOf(4, 2), std::string(9, ' '));
}

TEST_F(ResultsScreenTest, ASeriesWithoutPointsShowsOnlyItsName) {
    drawResultsTable();
    EXPECT_EQ(cellOf(3, 3), "    Y 3  ");
    for (int line = 4; line <= 23; ++line) EXPECT_EQ(cellOf(line, 3), std::string(9, ' ')) << line;
}

TEST_F(ResultsScreenTest, ACrossedOutQuadraticShowsNoConstant) {
    doc.fitStatus[5][2] = -1;
    doc.coefC[2] = 123.0;
    drawResultsTable();
    EXPECT_EQ(cellOf(18, 2), std::string(9, ' '));
    EXPECT_TRUE(onFrameColour(279, 240 + 63)) << "the quadratic's block is four lines high";
}

}  // namespace
