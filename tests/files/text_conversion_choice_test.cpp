#include "files/text_conversion_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Choices = std::array<std::string, 7>;

TEST(TextConversionChoice, XTakesTheFirstFieldAndEachYTheNextWhileThereAreFields) {
    const ConversionChoices two = defaultChoices("DEMO    .TXT", 2);
    EXPECT_EQ(two.newName, "DEMO");
    EXPECT_EQ(two.clearFlag, "1");
    EXPECT_EQ(two.columnChoice, (Choices{" 1", " 2", "  ", "  ", "  ", "  ", "  "}));
    const ConversionChoices many = defaultChoices("MEASURE.2024.CSV", 12);
    EXPECT_EQ(many.newName, "MEASURE");
    EXPECT_EQ(many.columnChoice, (Choices{" 1", " 2", " 3", " 4", " 5", " 6", " 7"}));
    EXPECT_EQ(defaultChoices("NOEXT", 3).newName, "NOEXT");
}

TEST(TextConversionChoice, AColumnFieldMustNameAnExistingField) {
    struct Case {
        const char* text;
        bool x;
        bool y;
    };
    // With 12 fields.
    const std::vector<Case> cases = {
        {" 1", true, true},    {"1", true, true},   {"12", true, true},   {"13", false, false},
        {"", false, true},     {"  ", false, true}, {" 0", false, false}, {"-1", false, false},
        {"A", false, false},   {"1A", true, true},  {".5", false, false}, {"01", true, true},
        {"0.4", false, false}, {"2.5", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(columnChoiceValid(c.text, 12, true), c.x) << "X " << c.text;
        EXPECT_EQ(columnChoiceValid(c.text, 12, false), c.y) << "Y " << c.text;
    }
    EXPECT_EQ(choiceField("2.5"), 2) << "halves go to the even field";
    EXPECT_EQ(choiceField(" 7"), 7);
    EXPECT_EQ(choiceField("  "), 0);
}

TEST(TextConversionChoice, TheSeriesCountIsTheLastChosenY) {
    ConversionChoices choices = defaultChoices("A.TXT", 2);
    EXPECT_EQ(chosenSeriesCount(choices), 1);
    choices.columnChoice = {" 1", "", "", " 2", "", "", ""};
    EXPECT_EQ(chosenSeriesCount(choices), 3);
    EXPECT_EQ(chosenFields(choices), (ColumnFields{1, 0, 0, 2, 0, 0, 0}));
    choices.columnChoice = {" 1", "", "", "", "", "", "  "};
    EXPECT_EQ(chosenSeriesCount(choices), 0);
}

TEST(TextConversionChoice, TheNewFileIsNamedInTheListsFormAndChecked) {
    EXPECT_EQ(newDataFileName("ABC").str(), "ABC     .QD3");
    EXPECT_EQ(newDataFileName("ABCDEFGH").str(), "ABCDEFGH.QD3");
    EXPECT_EQ(newDataFileDiskName("ABC"), "ABC.QD3");
    for (const char* name : {"ABC", "A_1", "ABCDEFGH"}) EXPECT_TRUE(newNameValid(name)) << name;
    for (const char* name : {"", " AB", "A B", "A.B", "..", "A\\B", "A*", "A:B"}) {
        EXPECT_FALSE(newNameValid(name)) << name;
    }
}

}  // namespace
