#include "console/message_line.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageLine, StartColumnRoundsHalvesToEven) {
    struct Case {
        int length;
        int column;
    };
    for (const Case c : {Case{0, 40}, Case{1, 40}, Case{2, 39}, Case{3, 38}, Case{21, 30}, Case{22, 29},
                         Case{23, 28}, Case{25, 28}, Case{79, 1}, Case{80, 1}, Case{81, 1}, Case{120, 1}}) {
        EXPECT_EQ(messageStartColumn(c.length), c.column) << "length " << c.length;
    }
}

TEST(MessageLine, LineIsEightyColumnsWithTheTextAtItsStart) {
    const std::string prompt = "終了しますか (Y/N)?  N";
    ASSERT_EQ(prompt.size(), 22u);
    const std::string line = centredMessageLine(prompt);
    ASSERT_EQ(line.size(), 80u);
    EXPECT_EQ(line.substr(0, 28), std::string(28, ' '));
    EXPECT_EQ(line.substr(28, 22), prompt);
    EXPECT_EQ(line.substr(50), std::string(30, ' '));
}

TEST(MessageLine, OverlongTextIsCutAtTheLineEndWithoutAHalfCharacter) {
    std::string text = "A";
    for (int i = 0; i < 42; ++i) text += "漢";
    const std::string line = centredMessageLine(text);
    ASSERT_EQ(line.size(), 80u);
    EXPECT_EQ(line.substr(0, 79), text.substr(0, 79));
    EXPECT_EQ(line[79], ' ');
}

}  // namespace
