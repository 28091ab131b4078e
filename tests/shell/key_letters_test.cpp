#include "shell/frame/command_keys.h"

#include <gtest/gtest.h>

TEST(KeyLetters, LettersKanaAndSpecialKeys) {
    const struct {
        Key key;
        char letter;
    } cases[] = {
        {"n", 'N'},
        {"N", 'N'},
        {"ﾐ", 'N'},
        {"a", 'A'},
        {"ﾁ", 'A'},
        {"ｽ", 'R'},
        {"ﾉ", 'K'},
        {"ｷ", 'G'},
        {"ﾘ", 'L'},
        {"ﾄ", 'S'},
        {"ｾ", 'P'},
        {"ﾀ", 'Q'},
        {"ﾝ", 'Y'},
        {"y", 'Y'},
        {"x", 0},
        {"ｱ", 0},
        {"1", 0},
        {"\r", 0},
        // F1 is NUL and 59; neither byte may pass for a letter.
        {special_key(KeyNumber::F1), 0},
        {"ア", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(keyLetter(c.key), c.letter) << c.key;
}

TEST(KeyLetters, UpperCasingTouchesOnlyOneByteLetters) {
    EXPECT_EQ(upperKey("q"), "Q");
    EXPECT_EQ(upperKey("ﾀ"), "ﾀ");
    EXPECT_EQ(upperKey(special_key(KeyNumber::Home)), special_key(KeyNumber::Home));
}
