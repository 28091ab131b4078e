// The keys of the browser and the paths it builds from them.

#include <gtest/gtest.h>

#include <string>

#include "files/file_browser_rules.h"
#include "files/file_browser.h"

namespace {

TEST(FileBrowserKeys, LettersKanaAndFunctionKeys) {
    const struct {
        Key key;
        BrowserCommand command;
    } cases[] = {
        {"\r", BrowserCommand::Select},
        {"\x1b", BrowserCommand::Quit},
        {special_key(KeyNumber::F1), BrowserCommand::Quit},
        {"q", BrowserCommand::Quit},
        {"ﾀ", BrowserCommand::Quit},
        {special_key(KeyNumber::F2), BrowserCommand::Path},
        {"Z", BrowserCommand::Path},
        {"ﾂ", BrowserCommand::Path},
        {"n", BrowserCommand::Rename},
        {"ﾐ", BrowserCommand::Rename},
        {"d", BrowserCommand::Delete},
        {"ｼ", BrowserCommand::Delete},
        {"p", BrowserCommand::Print},
        {"ｾ", BrowserCommand::Print},
        {special_key(KeyNumber::F6), BrowserCommand::Sort},
        {"s", BrowserCommand::Sort},
        {"f", BrowserCommand::Convert},
        {special_key(KeyNumber::F7), BrowserCommand::Convert},
        {special_key(KeyNumber::F8), BrowserCommand::OneColumn},
        {"1", BrowserCommand::OneColumn},
        {special_key(KeyNumber::F9), BrowserCommand::ThreeColumns},
        {"3", BrowserCommand::ThreeColumns},
        {special_key(KeyNumber::F10), BrowserCommand::FiveColumns},
        {"5", BrowserCommand::FiveColumns},
        {special_key(KeyNumber::RollUp), BrowserCommand::RollUp},
        {special_key(KeyNumber::RollDown), BrowserCommand::RollDown},
        {special_key(KeyNumber::Left), BrowserCommand::Left},
        // Keys of no command, among them the kana of S and F.
        {"ﾄ", BrowserCommand::None},
        {"ﾊ", BrowserCommand::None},
        {"2", BrowserCommand::None},
        {special_key(KeyNumber::ShiftF1), BrowserCommand::None},
        {special_key(KeyNumber::Home), BrowserCommand::None},
    };
    for (const auto& c : cases) EXPECT_EQ(browserCommand(c.key), c.command) << c.key;
}

TEST(FileBrowserPath, TypedPathSplitsIntoDriveDirectoryAndMask) {
    const struct {
        const char* typed;
        const char* drive;
        const char* dir;
        const char* mask;
    } cases[] = {
        {"b:\\data\\*.qd3", "B:", "\\DATA\\", "*.QD3"},
        {"B:\\DATA\\", "B:", "\\DATA\\", "*.*"},
        {"B:\\DATA", "B:", "\\", "*.*"},
        {"B:DATA\\*.TXT", "B:", "\\DATA\\", "*.TXT"},
        {"A:", "A:", "\\", "*.*"},
        {"A:\\X\\Y\\.", "A:", "\\X\\Y\\", "*.*"},
        {"A:\\X\\DEMO*", "A:", "\\X\\", "*.*"},
    };
    for (const auto& c : cases) {
        const PathParts parts = splitPathText(c.typed);
        EXPECT_EQ(parts.drive, c.drive) << c.typed;
        EXPECT_EQ(parts.dir, c.dir) << c.typed;
        EXPECT_EQ(parts.mask, c.mask) << c.typed;
    }
}

TEST(FileBrowserPath, ASecondByteLikeABackslashDoesNotSplitAName) {
    // ソ is 0x83 0x5C in Shift-JIS.
    const std::string so = "ソ";
    ASSERT_EQ(so[1], '\\');
    const PathParts parts = splitPathText("A:\\" + so + "\\*.QD3");
    EXPECT_EQ(parts.dir, "\\" + so + "\\");
    EXPECT_EQ(parts.mask, "*.QD3");
    EXPECT_EQ(parentDir("\\X\\" + so + "\\"), "\\X\\");
    EXPECT_EQ(childDir("\\X\\" + so, "SUB"), "\\X\\" + so + "\\SUB\\");
}

TEST(FileBrowserPath, ParentAndChildDirectories) {
    EXPECT_EQ(parentDir("\\ONE\\TWO\\"), "\\ONE\\");
    EXPECT_EQ(parentDir("\\ONE\\"), "\\");
    EXPECT_EQ(parentDir("\\"), "\\");
    EXPECT_EQ(childDir("\\", "ONE"), "\\ONE\\");
    EXPECT_EQ(childDir("\\ONE\\", "TWO"), "\\ONE\\TWO\\");
    EXPECT_EQ(directoryToEnter("B:\\DATA\\"), "B:\\DATA");
    EXPECT_EQ(directoryToEnter("B:\\"), "B:\\");
}

TEST(FileBrowserRename, NewNamesAreCheckedAgainstTheList) {
    FileListing listing;
    for (const char* name : {"DEMO1.QD3", "OTHER.QD3"}) {
        addFileEntry(listing, FileListEntry{listedName(name), fileSizeText(1), "24-01-02", 20240102, ""});
    }
    const int demo = 0;
    const struct {
        const char* typed;
        RenameVerdict verdict;
        const char* newName;
    } cases[] = {
        {"abc.qd3", RenameVerdict::Rename, "ABC     .QD3"},
        {"DEMO1   .QD3", RenameVerdict::Unchanged, "DEMO1   .QD3"},
        {"demo1.qd3", RenameVerdict::Unchanged, "DEMO1   .QD3"},
        {"OTHER.QD3", RenameVerdict::NameTaken, "OTHER   .QD3"},
        {"NOPOINT", RenameVerdict::NoPoint, ""},
        {"TOOLONGNAME.QD3", RenameVerdict::Rename, "TOOLONGNAME.QD3"},
        {"DE MO.TXT", RenameVerdict::Rename, "DEMO    .TXT"},
    };
    for (const auto& c : cases) {
        const RenameCheck check = checkNewName(c.typed, listing, demo);
        EXPECT_EQ(check.verdict, c.verdict) << c.typed;
        if (c.verdict != RenameVerdict::NoPoint) {
            EXPECT_EQ(check.newName, c.newName) << c.typed;
        }
    }
}

}  // namespace
