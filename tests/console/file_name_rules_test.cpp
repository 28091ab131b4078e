#include "console/edit_field_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNameRules, ErrorTextListsTheSixteenCharacters) {
    EXPECT_EQ(FILE_NAME_FORBIDDEN.size(), 16u);
    EXPECT_EQ(fileNameErrorText(), "ﾌｧｲﾙ名には[ ;:.,\"<>[]\\?|/*+=  ]は使用できません　.......");
}

TEST(FileNameRules, EveryForbiddenCharacterIsRefusedAnywhereInTheName) {
    for (const char c : FILE_NAME_FORBIDDEN) {
        EXPECT_TRUE(hasForbiddenFileNameChar(std::string("AB") + c + "C")) << c;
        EXPECT_TRUE(hasForbiddenFileNameChar(std::string(1, c))) << c;
    }
}

TEST(FileNameRules, OrdinaryNamesPass) {
    for (const char* name : {"DATA1", "A B", "ｿｸﾃｲ", "測定_01", "-#$%&'()", "~!@^"}) {
        EXPECT_FALSE(hasForbiddenFileNameChar(name)) << name;
    }
}

TEST(FileNameRules, SecondBytesOfTwoByteCharactersAreNotSeparators) {
    // 表, ソ and 構 end in the byte of "\", ー in that of "[".
    for (const char* name : {"表", "ソフト", "構造", "データ", "表\\"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(hasForbiddenFileNameChar(name), std::string(name).ends_with("表\\"));
    }
}

}  // namespace
