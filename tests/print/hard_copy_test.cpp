#include <string>
#include <vector>

#include "print/hard_copy.h"
#include "print_fixture.h"

namespace {

class HardCopyTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        doc.seriesCount = 3;
        for (int p = 1; p <= 3; ++p) {
            doc.coefA[4][static_cast<std::size_t>(p)] = 0.0;  // power fit y = x^2
            doc.coefB[4][static_cast<std::size_t>(p)] = 2.0;
            doc.coefA[1][static_cast<std::size_t>(p)] = 1.0;  // linear fit y = 2x + 1
            doc.coefB[1][static_cast<std::size_t>(p)] = 2.0;
        }
    }
};

TEST_F(HardCopyTest, UnderTheGraphEverySeriesDrawnWithAFittedLineHasItsFormula) {
    // The line kind drawn decides, whatever formula was chosen; polylines,
    // no line and free curves have none.
    doc.bestFormula = {0, 1, 1, 1, 0, 0, 0};
    doc.seriesStyle[1].lineKind = 4;
    doc.seriesStyle[2].lineKind = 6;
    doc.seriesStyle[3].lineKind = 1;
    doc.seriesStyle[4].lineKind = 1;  // beyond seriesCount
    const std::vector<std::string> lines = drawnFormulaLines(doc);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 12), "y1 = 1x^2^  ") << "the exponent closed for the graph text";
    EXPECT_EQ(lines[1].substr(0, 12), "y3 = 2x +1  ");
}

}  // namespace
