#include <gtest/gtest.h>

#include "console/ask_key.h"
#include "console/message_line.h"
#include "console_harness.h"

namespace {

class Messages : public harness::ConsoleTest {};

TEST_F(Messages, QuestionIsCentredWithTheCursorOnItsDefault) {
    type({"y"});
    const std::string answer = AskKey("終了しますか (Y/N)?  N", 6);
    EXPECT_EQ(answer, "Y");
    ASSERT_EQ(machine.waits.size(), 1u);
    const harness::Snapshot& asked = machine.waits[0];
    EXPECT_EQ(asked.line, std::string(28, ' ') + "終了しますか (Y/N)?  N" + std::string(30, ' '));
    EXPECT_EQ(asked.cursor.row, 25);
    EXPECT_EQ(asked.cursor.col, 50);
    EXPECT_TRUE(asked.cursor.visible);
    EXPECT_EQ(asked.cursor.first_line, 0);
    EXPECT_EQ(asked.cursor.last_line, 15);
    EXPECT_EQ(asked.colourAtCursor, 14);
    EXPECT_EQ(machine.beeps, 1);
    EXPECT_EQ(screenText(25, 1, 80), std::string(80, ' '));
    EXPECT_EQ(console_color_at(25, 40), 1);
}

TEST_F(Messages, AnswerKeepsKanaSpecialAndTwoByteKeys) {
    for (const Key& key : {Key("ﾝ"), special_key(KeyNumber::F1), Key("ヘ"), Key("\r"), Key("n")}) {
        type({key});
        const std::string answer = AskKey("?  N", 5);
        EXPECT_EQ(answer, key == "n" ? Key("N") : key);
    }
}

TEST(AnswerLetters, LettersAndTheirKanaAreOneAnswer) {
    struct Case {
        const char* answer;
        char letter;
        bool matches;
    };
    for (const Case c :
         {Case{"Y", 'Y', true}, Case{"ﾝ", 'Y', true}, Case{"N", 'N', true}, Case{"ﾐ", 'N', true},
          Case{"ﾄ", 'S', true}, Case{"ﾀ", 'Q', true}, Case{"ｽ", 'R', true}, Case{"ﾝ", 'N', false},
          Case{"N", 'Y', false}, Case{"", 'Y', false}, Case{"YY", 'Y', false}}) {
        EXPECT_EQ(isAnswer(c.answer, c.letter), c.matches) << c.answer << " for " << c.letter;
    }
}

TEST_F(Messages, ErrorBeepsTwiceStaysTwoSecondsAndClearsTheLine) {
    const int64_t start = machine.now;
    ShowError("ﾌｧｲﾙがありません .....", 5);
    EXPECT_EQ(machine.beeps, 2);
    ASSERT_FALSE(machine.sleeps.empty());
    const harness::Snapshot& shown = machine.sleeps[0];
    const std::string message = "ﾌｧｲﾙがありません .....";
    const int start_col = 40 - static_cast<int>(message.size()) / 2;
    EXPECT_EQ(shown.line.substr(static_cast<size_t>(start_col - 1), message.size()), message);
    EXPECT_FALSE(shown.cursor.visible);
    EXPECT_EQ(machine.now - start, 2);
    EXPECT_EQ(screenText(25, 1, 80), std::string(80, ' '));
    EXPECT_EQ(console_color_at(25, 1), 0);
    EXPECT_FALSE(console_cursor().visible);
}

TEST_F(Messages, KeyThatEndsTheErrorIsTakenAndTheNextStays) {
    key_push("A");
    key_push("B");
    const int64_t start = machine.now;
    ShowError("E .....", 5);
    EXPECT_EQ(machine.now, start) << "a waiting key ends the wait at once";
    EXPECT_EQ(key_poll(), "B");
    EXPECT_EQ(key_poll(), "");
}

TEST_F(Messages, EmptyErrorStillBeepsTwiceAndClears) {
    console_locate(25, 1);
    console_print("XXXX");
    ShowError("", 5);
    EXPECT_EQ(machine.beeps, 2);
    EXPECT_EQ(screenText(25, 1, 80), std::string(80, ' '));
}

TEST_F(Messages, ErrorLineIsInReverseVideo) {
    ShowError("E", 5);
    ASSERT_FALSE(machine.sleeps.empty());
    // The snapshot's cursor is hidden at column 1; the colour there is the line's.
    EXPECT_EQ(machine.sleeps[0].colourAtCursor, 13);
}

TEST_F(Messages, BusyMessageIsFramedBlinkingAndCentred) {
    ShowBusy("計  算  中", 4);
    const std::string message = "---  計  算  中  ---";
    ASSERT_EQ(message.size(), 20u);
    EXPECT_EQ(screenText(25, 1, 80), std::string(29, ' ') + message + std::string(31, ' '));
    EXPECT_EQ(console_color_at(25, 30), 20);
    EXPECT_EQ(console_color_at(25, 1), 20);
    EXPECT_FALSE(console_cursor().visible);
    EXPECT_EQ(machine.beeps, 0);
    EXPECT_TRUE(machine.waits.empty() && machine.sleeps.empty()) << "returns at once";
}

}  // namespace
