// Best formula, statistics and the order in which the owed steps run.

#include <gtest/gtest.h>

#include <vector>

#include "analysis/calculation.h"
#include "analysis/fits.h"
#include "analysis/series_statistics.h"
#include "engine_fixture.h"

namespace {

TEST(BestFormula, LargestComputableCorrelationWinsAndTiesKeepTheLowerNumber) {
    struct Case {
        const char* name;
        std::vector<float> r;     // formulas 1 to 5
        std::vector<int> status;  // formulas 1 to 5
        int best;
    };
    const Case cases[] = {
        {"largest |r|", {0.5f, 0.9f, -0.95f, 0.7f, 0.8f}, {0, 0, 0, 0, 0}, 3},
        {"tie keeps the lower", {0.9f, -0.9f, 0.9f, 0.5f, 0.9f}, {0, 0, 0, 0, 0}, 1},
        {"tie after the line", {0.5f, 0.8f, 0.5f, 0.8f, 0.8f}, {0, 0, 0, 0, 0}, 2},
        {"not computable is skipped", {0.5f, 0.9f, 0.6f, 1.0f, 0.99f}, {0, 0, 0, -1, -1}, 2},
        {"line not computable", {1.0f, 0.0f, 0.3f, 0.0f, 0.0f}, {-1, 0, 0, 0, 0}, 3},
        {"any computable fit beats it", {1.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {-1, 0, 0, 0, 0}, 2},
        {"nothing computable", {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {-1, -1, -1, -1, -1}, 1},
        {"line wins with r 0", {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {0, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        Document d;
        d.seriesCount = 1;
        for (int k = 1; k <= 5; ++k) {
            d.corrR[k][1] = c.r[k - 1];
            d.fitStatus[k][1] = static_cast<int16_t>(c.status[k - 1]);
        }
        d.bestFormula[1] = 4;  // a choice made on the results screen
        chooseBestFormulas(d);
        EXPECT_EQ(d.bestFormula[1], c.best) << c.name;
    }
}

TEST(Statistics, PopulationDeviationAndYOverRowsWithoutX) {
    Document d;
    // The last two rows have Y but no X; the row with X only counts nowhere.
    fillColumns(d, {{1, 2, 3, 4, 5, 6, BLANK, BLANK, 100}, {2, 4, 4, 4, 5, 5, 7, 9, BLANK}});
    AppState s;
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
    EXPECT_EQ(d.pointCount[1], 6);
    const SeriesStats& st = d.seriesStats[1];
    EXPECT_EQ(st.meanY, 5.0f);
    EXPECT_EQ(st.sdY, 2.0f);  // divisor m = 8, not 7
    EXPECT_EQ(st.minY, 2.0f);
    EXPECT_EQ(st.maxY, 9.0f);
    EXPECT_EQ(st.minX, 1.0f);
    EXPECT_EQ(st.maxX, 6.0f);
}

TEST(Statistics, OverallExtremesSkipSeriesWithoutPoints) {
    Document d;
    fillColumns(d, {{-1, 2, 0, 3}, {10, 20, BLANK, BLANK}, {BLANK, -5, 0, 40}, {BLANK, BLANK, BLANK, BLANK}});
    d.seriesStats[3].meanY = 77.0f;
    d.seriesStats[0].meanY = 123.0f;  // not an overall statistic
    AppState s;
    s.recalcFlags = RECALC_FITS | RECALC_STATS;
    calculateOwed(d, s);
    const SeriesStats& all = d.seriesStats[0];
    EXPECT_EQ(all.minY, -5.0f);
    EXPECT_EQ(all.maxY, 40.0f);
    EXPECT_EQ(all.minX, -1.0f);
    EXPECT_EQ(all.maxX, 3.0f);
    EXPECT_EQ(all.meanY, 123.0f);
    EXPECT_EQ(d.seriesStats[2].minY, -5.0f);  // a typed zero is a value
    EXPECT_EQ(d.seriesStats[2].minX, 0.0f);
    EXPECT_EQ(d.seriesStats[3].meanY, 77.0f);
}

TEST(Calculation, RunsOnlyTheOwedStepsAndClearsTheFlags) {
    Document d;
    fillColumns(d, {{1, 2, 3, 4}, {2, 5, 10, 17}});
    d.bestFormula[1] = 3;
    d.axes[0] = Axis{1, 2, 3, 4, -1, 1};
    AppState s;
    s.recalcFlags = RECALC_FITS | RECALC_STATS;  // the graph settings stay
    s.errorFlag = -1;
    calculateOwed(d, s);
    EXPECT_EQ(d.fitStatus[1][1], 0);
    EXPECT_EQ(d.seriesStats[1].maxY, 17.0f);
    EXPECT_EQ(d.bestFormula[1], 3);
    EXPECT_EQ(d.axes[0].start, 1.0f);
    EXPECT_EQ(d.axes[0].axisType, -1);
    EXPECT_EQ(s.recalcFlags, 0);
    EXPECT_EQ(s.errorFlag, 0);

    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
    EXPECT_EQ(d.bestFormula[1], 5);
    EXPECT_EQ(d.axes[0].axisType, 0);
    EXPECT_EQ(d.axes[0].interval1, 0.5f);
}

TEST(Calculation, SeriesBeyondTheCountTakeNoPart) {
    Document d;
    fillColumns(d, {{1, 2, 3}, {1, 2, 3}, {5, 1, 7}});
    d.seriesCount = 1;
    d.coefA[1][2] = 6.0;
    d.pointCount[2] = 9;
    AppState s;
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
    EXPECT_EQ(d.pointCount[2], 0);
    EXPECT_EQ(d.coefA[1][2], 6.0);
    EXPECT_EQ(d.seriesStats[0].maxY, 3.0f);
}

TEST(Calculation, ReadsTheTableThroughTheColumnOrder) {
    Document d;
    fillColumns(d, {{1, 2, 3, 4}, {3, 5, 7, 9}});
    std::swap(d.columnOrder[0], d.columnOrder[1]);  // X and Y1 exchanged
    AppState s;
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
    EXPECT_NEAR(d.coefB[1][1], 0.5, 1e-12);
    EXPECT_NEAR(d.coefA[1][1], -0.5, 1e-12);
    EXPECT_EQ(d.seriesStats[1].minX, 3.0f);
}

}  // namespace
