#include "platform/files_names.h"

#include <gtest/gtest.h>

namespace {

TEST(DosNames, UpperCaseLeavesSecondBytesOfTwoByteCharactersAlone) {
    // 0x82 0x61 is one two-byte character whose second byte reads as 'a'.
    EXPECT_EQ(dos_upper("demo1.qd3"), "DEMO1.QD3");
    EXPECT_EQ(dos_upper("\x82\x61x"), "\x82\x61X");
    EXPECT_EQ(dos_upper("ﾃﾞｰﾀa"), "ﾃﾞｰﾀA");
}

TEST(DosNames, ValidityOfEightDotThreeNames) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"DEMO1.QD3", true},      {"A", true},        {"ABCDEFGH.IJK", true},   {"@~TEMP.$$$", true},
        {"データ.QD3", true},     {"ﾃﾞｰﾀ.TXT", true}, {"ABCDEFGHI.TXT", false}, {"A.TEXT", false},
        {"A.B.C", false},         {".QD3", false},    {"NAME.", false},         {"demo.qd3", false},
        {"MY FILE.TXT", false},   {"A+B.TXT", false}, {"A*.TXT", false},        {"", false},
        {"データ123.TXT", false}, {"\x82", false},
    };
    for (const auto& c : cases) EXPECT_EQ(dos_name_valid(c.name), c.valid) << c.name;
    EXPECT_TRUE(dos_pattern_valid("*.*"));
    EXPECT_TRUE(dos_pattern_valid("D?MO*.QD?"));
    EXPECT_FALSE(dos_pattern_valid("*.*.*"));
}

TEST(DosNames, WildcardsMatchInTheMannerOfTheFileControlBlock) {
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "DEMO1.QD3", true},       {"*.*", "README", true},         {"*.QD3", "DEMO1.QD3", true},
        {"*.QD3", "DEMO1.TXT", false},    {"*.QD3", "QD3", false},         {"D?MO*.*", "DEMO12.X", true},
        {"D?MO*.*", "DXMO", true},        {"D?MO*.*", "DMO.X", false},     {"????.*", "ABC.X", true},
        {"????.*", "ABCDE.X", false},     {"*", "README", true},           {"*", "DEMO.QD3", false},
        {"DEMO1.QD3", "DEMO1.QD3", true}, {"DEMO1.QD?", "DEMO1.QD", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dos_pattern_match(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
    }
}

std::vector<std::string> names_of(const std::vector<std::string>& sjis_names) {
    std::vector<HostName> host;
    for (const auto& name : sjis_names) host.push_back({name, true});
    return assign_dos_names(host);
}

TEST(DosNames, FittingNamesAreShownUpperCasedAndOthersGetAliases) {
    const std::vector<std::string> names =
        names_of({".bashrc", "Long Name.qd3", "a.b.c", "data", "demo1.qd3", "longername.txt", "report.text"});
    const std::vector<std::string> expected = {"BASHRC~1",  "LONGNA~1.QD3", "AB~1.C",      "DATA",
                                               "DEMO1.QD3", "LONGER~1.TXT", "REPORT~1.TEX"};
    EXPECT_EQ(names, expected);
}

TEST(DosNames, NamesDifferingOnlyInCaseKeepTheirOrderAndTheLaterGetsAnAlias) {
    // Byte order puts upper case first.
    EXPECT_EQ(names_of({"DEMO.QD3", "Demo.qd3", "demo.qd3"}),
              (std::vector<std::string>{"DEMO.QD3", "DEMO~1.QD3", "DEMO~2.QD3"}));
}

TEST(DosNames, AliasesSkipNamesThatAlreadyExistAndGrowTheirNumber) {
    // A real file named like the alias keeps its name; the alias moves on.
    EXPECT_EQ(names_of({"LONGNA~1.TXT", "longname1.txt"}),
              (std::vector<std::string>{"LONGNA~1.TXT", "LONGNA~2.TXT"}));
    std::vector<std::string> many;
    for (int i = 0; i < 10; ++i) many.push_back("longname" + std::to_string(i) + ".txt");
    const auto names = names_of(many);
    EXPECT_EQ(names[8], "LONGNA~9.TXT");
    EXPECT_EQ(names[9], "LONGN~10.TXT");
    for (const auto& name : names) EXPECT_TRUE(dos_name_valid(name)) << name;
}

TEST(DosNames, NamesThatLostCharactersInConversionAndTwoByteNamesGetValidAliases) {
    std::vector<HostName> host = {{"A.TXT", false}, {"データファイル.txt", true}};
    const auto names = assign_dos_names(host);
    EXPECT_EQ(names[0], "A~1.TXT");
    EXPECT_EQ(names[1], "データ~1.TXT");
    // A two-byte character is never cut in half to make room for the number.
    EXPECT_EQ(names_of({"ああああああ.txt"})[0], "あああ~1.TXT");
}

TEST(DosNames, PathsSplitAtBothSlashesButNotAtSecondBytes) {
    // "表" is 0x95 0x5C: its second byte is a backslash.
    EXPECT_EQ(split_dos_path("\\DATA/表\\X.QD3"), (std::vector<std::string>{"", "DATA", "表", "X.QD3"}));
    EXPECT_EQ(split_dos_path(""), (std::vector<std::string>{""}));
}

}  // namespace
