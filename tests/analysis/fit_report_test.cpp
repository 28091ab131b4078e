/*
 * Checks the text of the fit report against documents whose numbers can be worked out by hand. A
 * document is filled, calculated in full and then handed to fitReport, which the tests call on
 * finished results. The TSV text is split back into rows and fields and read by heading name,
 * while the JSON text is searched for exact fragments. Both main tests share one document with a
 * rising and an all-negative series, so that computed and impossible fits appear side by side.
 */
#include "analysis/fit_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "engine_fixture.h"

namespace {

// Empty fields are kept, since an unknown value is an empty cell and dropping it would shift the
// columns after it. "1", tab, tab, "x" gives "1", "" and "x".
std::vector<std::vector<std::string>> tsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        // What follows the last tab is a field too, even when it is empty; without this the last
        // column would be lost.
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

// Series 1 lies near the line y = 1.95 x - 0.5; series 2 has no point with an X but has Y values; the item
// name of series 1 is Japanese and arrives as UTF-8.
Document twoSeries() {
    Document d;
    // The first column is the X of both series, so series 2 consists of the four points (1, -1) to
    // (4, -4).
    fillColumns(d, {{1, 2, 3, 4}, {1.5f, 3.5f, 5.0f, 7.5f}, {-1, -2, -3, -4}});
    // Names are stored by column, so item 1 is reached through columnOrder. The two leading blanks
    // must be gone in the report.
    d.itemNames[static_cast<std::size_t>(d.columnOrder[1])] = "  温度";
    AppState s;
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
    return d;
}

TEST(FitReport, TsvHasOneRowPerFitUnderItsHeading) {
    const Document d = twoSeries();
    const auto rows = tsvRows(fitReport(d, ReportFormat::Tsv));
    // One heading and five fits for each of two series: rows 1 to 5 belong to series 1, rows 6 to
    // 10 to series 2.
    ASSERT_EQ(rows.size(), 11u);
    const std::vector<std::string>& heading = rows[0];
    ASSERT_EQ(heading.size(), 22u);
    const auto column = [&](const std::string& name) {
        for (std::size_t i = 0; i < heading.size(); ++i)
            if (heading[i] == name) return i;
        // An unknown heading fails the test but still returns a valid index, so the remaining
        // checks can run.
        ADD_FAILURE() << name;
        return std::size_t{0};
    };
    const std::vector<std::string>& linear = rows[1];
    ASSERT_EQ(linear.size(), heading.size());
    EXPECT_EQ(linear[column("series")], "1");
    // The u8 prefix fixes the expected bytes as UTF-8 whatever the compiler uses for plain
    // literals; the cast is needed where such literals are char8_t.
    EXPECT_EQ(linear[column("name")], reinterpret_cast<const char*>(u8"温度"));
    EXPECT_EQ(linear[column("fit")], "linear");
    EXPECT_EQ(linear[column("model")], "y = A + B x");
    EXPECT_EQ(linear[column("points")], "4");
    // Slope 1.95, intercept -0.5: nine significant digits, no more.
    EXPECT_EQ(linear[column("B")], "1.95");
    EXPECT_EQ(linear[column("A")], "-0.5");
    EXPECT_EQ(linear[column("C")], "");
    // r = 9.75 / sqrt(5 * 19.1875), about 0.9954: a zero, the point and nine digits make 11
    // characters.
    EXPECT_EQ(linear[column("r")].size(), 11u) << linear[column("r")];  // 0.99xxxxxxx
    // Y statistics: the typed 1.5 and 7.5 as they are; the deviations
    // -2.875, -0.875, 0.625, 3.125 square to 19.1875, over 3 for the sample.
    EXPECT_EQ(linear[column("y_min")], "1.5");
    EXPECT_EQ(linear[column("y_max")], "7.5");
    EXPECT_EQ(linear[column("y_mean")], "4.375");
    EXPECT_EQ(linear[column("y_sd_sample")], "2.52899848");
    EXPECT_EQ(rows[5][column("fit")], "quadratic");
    EXPECT_NE(rows[5][column("C")], "");
    // Series 2: all Y negative, so the exponential and power fits are
    // crossed out and empty; one of the others is the best.
    const std::vector<std::string>& exponential = rows[7];
    EXPECT_EQ(exponential[column("series")], "2");
    EXPECT_EQ(exponential[column("name")], "Y 2");
    EXPECT_EQ(exponential[column("crossed_out")], "true");
    EXPECT_EQ(exponential[column("points")], "0");
    for (const char* empty : {"A", "B", "r", "R2", "se_A", "se_B", "residual_sd"})
        EXPECT_EQ(exponential[column(empty)], "") << empty;
    int best = 0;
    // The comparison is evaluated before the addition and counts as 0 or 1, so best is the number
    // of flagged rows in series 2.
    for (std::size_t i = 6; i <= 10; ++i) best += rows[i][column("best")] == "true";
    EXPECT_EQ(best, 1);
}

TEST(FitReport, JsonGivesNullForWhatIsUnknown) {
    const Document d = twoSeries();
    const std::string json = fitReport(d, ReportFormat::Json);
    // rfind from position 0 can match at the very start alone, which makes this a test of the
    // prefix.
    EXPECT_EQ(json.rfind("{\"series\": [", 0), 0u);
    EXPECT_EQ(json.substr(json.size() - 4), "\n]}\n");
    EXPECT_NE(json.find(std::string("\"name\": \"") + reinterpret_cast<const char*>(u8"温度") + "\""),
              std::string::npos);
    EXPECT_NE(
        json.find("{\"fit\": \"exponential\", \"model\": \"ln y = A + B x\", \"points\": 0, \"A\": null"),
        std::string::npos);
    EXPECT_NE(json.find("\"crossed_out\": true"), std::string::npos);
    EXPECT_NE(json.find("\"statistics\": {\"count\": 4, \"min\": 1.5, \"max\": 7.5, \"mean\": 4.375"),
              std::string::npos);
    // JSON has no literal for NaN or infinity. The search runs over names and keys as well, so no
    // text in this document may contain these letters.
    EXPECT_EQ(json.find("nan"), std::string::npos);
    EXPECT_EQ(json.find("inf"), std::string::npos);
}

TEST(FitReport, NamesAreEscapedForTheirFormat) {
    Document d;
    fillColumns(d, {{1, 2, 3}, {1, 2, 4}});
    d.itemNames[static_cast<std::size_t>(d.columnOrder[1])] = "a\"b\\c";
    AppState s;
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
    EXPECT_NE(fitReport(d, ReportFormat::Json).find("\"name\": \"a\\\"b\\\\c\""), std::string::npos);
    // TSV leaves quotes and backslashes as they are. Row 1 is the first fit, and its second field
    // is the name.
    EXPECT_EQ(tsvRows(fitReport(d, ReportFormat::Tsv))[1][1], "a\"b\\c");
}

}  // namespace
