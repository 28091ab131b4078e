#include "analysis/results_labels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ResultsLabels, EveryLineHasItsBandAndLabelWidthsInBothLogarithms) {
    for (int line = RESULTS_FIRST_LINE; line <= RESULTS_LAST_LINE; ++line) {
        EXPECT_EQ(resultsBand(line).size(), 4u) << line;
        EXPECT_EQ(resultsLabel(line, false).size(), 22u) << line;
        EXPECT_EQ(resultsLabel(line, true).size(), 22u) << line;
    }
}

TEST(ResultsLabels, OnlyTheLogarithmicFormulasChangeWithTheLogarithms) {
    const std::string common7 = "    logy=A+Bx       A ";
    const std::string natural7 = "    lny=A+Bx        A ";
    const std::string common10 = "    y=A+Blogx       A ";
    const std::string natural10 = "    y=A+Blnx        A ";
    const std::string common13 = "    logy=A+Blogx    A ";
    const std::string natural13 = "    lny=A+Blnx      A ";
    EXPECT_EQ(resultsLabel(7, false), common7);
    EXPECT_EQ(resultsLabel(7, true), natural7);
    EXPECT_EQ(resultsLabel(10, false), common10);
    EXPECT_EQ(resultsLabel(10, true), natural10);
    EXPECT_EQ(resultsLabel(13, false), common13);
    EXPECT_EQ(resultsLabel(13, true), natural13);
    for (int line = RESULTS_FIRST_LINE; line <= RESULTS_LAST_LINE; ++line) {
        if (line == 7 || line == 10 || line == 13) continue;
        EXPECT_EQ(resultsLabel(line, false), resultsLabel(line, true)) << line;
    }
}

TEST(ShownCoefficients, CommonLogarithmsConvertFormulasTwoToFour) {
    const double ln10 = 2.302585092994046;
    struct Case {
        int formula;
        double a, b;    // as the engine keeps them (natural)
        double ca, cb;  // shown in common logarithms
    };
    const Case cases[] = {
        {1, 2.0, 3.0, 2.0, 3.0},        {2, 0.5, 1.0, 0.5 / ln10, 1.0 / ln10},
        {3, 2.0, 3.0, 2.0, 3.0 * ln10}, {4, 2.0, 3.0, 2.0 / ln10, 3.0},
        {5, 2.0, 3.0, 2.0, 3.0},
    };
    for (const Case& c : cases) {
        const ShownCoefficients common = shownCoefficients(c.formula, c.a, c.b, false);
        EXPECT_DOUBLE_EQ(common.a, c.ca) << c.formula;
        EXPECT_DOUBLE_EQ(common.b, c.cb) << c.formula;
        const ShownCoefficients natural = shownCoefficients(c.formula, c.a, c.b, true);
        EXPECT_EQ(natural.a, c.a) << c.formula;
        EXPECT_EQ(natural.b, c.b) << c.formula;
    }
}

TEST(CorrelationText, SevenCharactersWithFourDecimals) {
    EXPECT_EQ(correlationText(1.0f), " 1.0000");
    EXPECT_EQ(correlationText(-1.0f), "-1.0000");
    EXPECT_EQ(correlationText(0.98765f), " 0.9877");
    EXPECT_EQ(correlationText(-0.5f), "-0.5000");
    EXPECT_EQ(correlationText(0.0f), " 0.0000");
    EXPECT_EQ(correlationText(-0.99995f), "-1.0000");
    EXPECT_EQ(correlationText(0.00004f), " 0.0000");
    EXPECT_EQ(correlationText(12.5f), "12.5000");
}

}  // namespace
