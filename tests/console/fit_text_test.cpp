#include "console/sjis_text.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* text;
    int width;
    const char* expected;
};

class FitTextTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTextTest, CutsAndPadsToTheWidthInBytes) {
    const FitCase& c = GetParam();
    const std::string fitted = FitText(c.text, c.width);
    EXPECT_EQ(fitted, c.expected);
    EXPECT_EQ(fitted.size(), static_cast<size_t>(c.width));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTextTest,
    ::testing::Values(FitCase{"ABC", 8, "ABC     "}, FitCase{"ABCDEFGHIJ", 4, "ABCD"}, FitCase{"", 3, "   "},
                      // A two-byte character straddling the width becomes a space.
                      FitCase{"AB漢字", 5, "AB漢 "}, FitCase{"漢", 1, " "}, FitCase{"AB漢字", 6, "AB漢字"},
                      // 0x955C: the trail byte of 表 is "\"; 0x8E96: the trail
                      // byte of 事 is itself a lead byte value, and must not be
                      // taken as a cut character.
                      FitCase{"表A", 2, "表"}, FitCase{"事", 2, "事"}, FitCase{"ｱｲｳ", 2, "ｱｲ"}));

TEST(FitText, NonPositiveWidthGivesEmptyText) {
    EXPECT_EQ(FitText("ABC", 0), "");
    EXPECT_EQ(FitText("ABC", -2), "");
}

TEST(SjisText, CharacterStartsAreFoundByWalkingFromTheLeft) {
    // 事 is 0x8E 0x9F: both bytes lie in the lead range.
    const std::string text = "事事A";
    EXPECT_EQ(sjisCharStart(text, 0), 0u);
    EXPECT_EQ(sjisCharStart(text, 1), 0u);
    EXPECT_EQ(sjisCharStart(text, 2), 2u);
    EXPECT_EQ(sjisCharStart(text, 3), 2u);
    EXPECT_EQ(sjisCharStart(text, 4), 4u);
    EXPECT_EQ(sjisCharBytes(text, 4), 1);
    EXPECT_EQ(sjisCharBytes("A事", 2), 1) << "a lead byte without its trail counts one";
    EXPECT_EQ(sjisCharBytes(text, 2), 2);
}

TEST(SjisText, UpperCaseLeavesTwoByteCharactersAlone) {
    // ャ is 0x83 0x83, ヘ 0x83 0x77 ("w"), ｱ a half-width kana.
    EXPECT_EQ(sjisUpperCase("abcヘxｱz"), "ABCヘXｱZ");
    EXPECT_EQ(sjisUpperCase("on"), "ON");
}

}  // namespace
