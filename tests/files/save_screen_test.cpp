// The save screen in the program: its layout, the name field, the
// questions, the refusals and what follows a save.

#include <sys/stat.h>

#include <string>

#include "browser_fixture.h"
#include "console/edit_field.h"
#include "document/data_file_fixture.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "files/save_screen.h"
#include "platform/graphics.h"

namespace {

const std::string QUIT_QUESTION = "ファイル保存を中止しますか (Y/N)?  N";
const std::string OVERWRITE_QUESTION = "同名ファイルがあります。上書きしますか (Y/N)?　N";
const std::string MAKE_DIRECTORY_QUESTION = "新しくディレクトリーを作成しますか (Y/N)?  N";

class SaveScreen : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        doc = datafile_test::smallDocument();
        app.unsavedChanges = -1;
        app.nextMode = ModeSave;
        writeDataFile("DATA/DEMO1.QD3", "Growth");
        diskB.write("DATA/NUMS.TXT", "1,2\r\n");
        setDate("DATA/DEMO1.QD3", 2000, 1, 5);
    }
    // Each character of text as the key that types it.
    static std::vector<Key> keysOf(const std::string& text) {
        std::vector<Key> keys;
        for (size_t at = 0; at < text.size();) {
            const size_t bytes = sjis_is_lead(static_cast<uint8_t>(text[at])) ? 2 : 1;
            keys.push_back(text.substr(at, bytes));
            at += bytes;
        }
        return keys;
    }
    // Keys and texts in the order given; a text is typed character by
    // character, a special key (NUL and its number) as it is.
    void press(std::initializer_list<std::string> items) {
        for (const std::string& item : items) {
            if (!item.empty() && item[0] == '\0') {
                machine.keys.push_back(item);
                continue;
            }
            for (const Key& k : keysOf(item)) machine.keys.push_back(k);
        }
    }
    enum class Ended { ByItself, OutOfKeys, Program };
    Ended save() {
        try {
            runSaveScreen();
            return Ended::ByItself;
        } catch (const ScriptEnded&) {
            return Ended::OutOfKeys;
        } catch (const ProgramEnded&) {
            return Ended::Program;
        }
    }
    bool shown(const std::string& message) const {
        for (const std::string& line : machine.messages)
            if (line.find(message) != std::string::npos) return true;
        return false;
    }
    bool asked(const std::string& question) const {
        for (const ScreenView& view : machine.screens)
            if (view.rows[25].find(question) != std::string::npos) return true;
        return false;
    }
    static std::string savedBytes() { return datafile_test::fixtureBytes("SMALL.QD3"); }
};

TEST_F(SaveScreen, ShowsTheNameOverTheDataFilesAndGivingUpWritesNothing) {
    app.fileMask = "*.TXT";
    press({ESC, "y"});
    ASSERT_EQ(save(), Ended::ByItself);
    const ScreenView& screen = machine.screens.at(0);
    const std::string title = "  ヴェルナⅡ＿ファイル保存   NEW_FILE.QD3  1 ﾌｧｲﾙ、 ";
    EXPECT_EQ(screen.rows[1].substr(0, title.size()), title);
    EXPECT_EQ(screen.rows[3], "    ﾊﾟ ｽ [B:\\DATA\\*.QD3" + std::string(44, ' ') + "]");
    EXPECT_EQ(screen.rows[4], "    ﾌｧｲﾙ [NEW_FILE.QD3" + std::string(18, ' ') + "]");
    // Only data files are listed.
    EXPECT_EQ(screen.rows[8], "    " + std::string(PARENT_DIR_NAME) + "     <DIR>");
    EXPECT_EQ(screen.rows[9], "    DEMO1   .QD3  00-01-05");
    EXPECT_EQ(screen.rows[10], "");
    EXPECT_EQ(screen.rows[25], "    中止   パス" + std::string(30, ' ') + "整列" + std::string(10, ' ') +
                                   "１列   ３列   ５列");
    EXPECT_EQ(screen.colourAt(25, 4), app.colour(ColourRole::KeyBar) + 8);
    EXPECT_EQ(screen.colourAt(25, 18), app.colour(ColourRole::KeyBar) + 8);
    // The name is edited in place, in reverse video.
    EXPECT_EQ(screen.cursor.row, 4);
    EXPECT_EQ(screen.cursor.col, 11);
    EXPECT_EQ(screen.colourAt(4, 11), editColour(app.colour(ColourRole::BrowserField)));

    EXPECT_TRUE(asked(QUIT_QUESTION));
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(app.fileMask.trimmed(), "*.TXT");
    EXPECT_EQ(app.unsavedChanges, -1);
    EXPECT_EQ(app.nextMode, ModeUpdate);
    EXPECT_FALSE(diskB.exists("DATA/NEW_FILE.QD3"));
}

TEST_F(SaveScreen, AnyAnswerButYesToTheQuitQuestionKeepsEditing) {
    press({fkey(KeyNumber::F1), "n", "ab", fkey(KeyNumber::F1), ENTER, ESC, "ﾝ"});
    ASSERT_EQ(save(), Ended::ByItself);
    // The name typed before the question is still in the field.
    EXPECT_EQ(machine.screens.at(5).rows[4].substr(10, 8), "abW_FILE");
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(app.fileName.str(), "NEW_FILE.QD3");
}

TEST_F(SaveScreen, ASavedFileHoldsTheDocumentUnderTheTypedNameInUpperCase) {
    app.currentMode = ModeNew;
    press({"demo2   ", ENTER});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_EQ(diskB.read("DATA/DEMO2.QD3"), savedBytes());
    EXPECT_EQ(app.fileName.str(), "DEMO2   .QD3");
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(app.cancelled, 0);
    EXPECT_EQ(app.fileMask.trimmed(), "*.*");
    EXPECT_EQ(rowText(25).find("---  保 存 中  ---") != std::string::npos, true) << rowText(25);
    // A save from a new input goes on with the data update.
    EXPECT_EQ(app.nextMode, ModeUpdate);
}

TEST_F(SaveScreen, NamesWithAPointAreRefusedAndTheNameIsKeptForAnotherTry) {
    press({"A.B", ENTER, ESC, "y"});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_TRUE(shown("ﾌｧｲﾙ名には[ ;:.,\"<>[]|?\\/*+=  ]は使用できません　......."));
    EXPECT_EQ(machine.screens.at(4).rows[4].substr(10, 8), "A.B_FILE");
    EXPECT_EQ(app.fileName.str(), "NEW_FILE.QD3");
    EXPECT_FALSE(diskB.exists("DATA/A.B_FILE.QD3"));
}

TEST_F(SaveScreen, AListedNameIsOverwrittenOnlyAfterYes) {
    const std::string old = diskB.read("DATA/DEMO1.QD3");
    press({"demo1   ", ENTER, "n"});
    ASSERT_EQ(save(), Ended::OutOfKeys);
    EXPECT_TRUE(asked(OVERWRITE_QUESTION));
    EXPECT_EQ(diskB.read("DATA/DEMO1.QD3"), old);
    // The name is the document's although nothing was written.
    EXPECT_EQ(app.fileName.str(), "DEMO1   .QD3");
    EXPECT_EQ(app.unsavedChanges, -1);

    machine.screens.clear();
    app.nextMode = ModeSave;
    press({ENTER, "Y"});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_EQ(diskB.read("DATA/DEMO1.QD3"), savedBytes());
    EXPECT_EQ(app.unsavedChanges, 0);
}

TEST_F(SaveScreen, AFileTheListDoesNotShowIsAskedAboutToo) {
    // Under the mask *.TXT the data files are not listed.
    diskB.write("DATA/OTHER.QD3", "old");
    press({fkey(KeyNumber::F2), fkey(KeyNumber::Help), fkey(KeyNumber::Left), fkey(KeyNumber::Left),
           fkey(KeyNumber::Left), "TXT", ENTER, "other   ", ENTER, "n", ESC, "y"});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_TRUE(asked(OVERWRITE_QUESTION));
    EXPECT_EQ(diskB.read("DATA/OTHER.QD3"), "old");
}

TEST_F(SaveScreen, AFailedWriteIsReportedAndTheDocumentStaysUnsaved) {
    diskB.write("DATA/LOCKED.QD3", "old");
    ASSERT_EQ(chmod(diskB.at("DATA/LOCKED.QD3").c_str(), 0444), 0);
    press({"locked  ", ENTER, "y", "        ", ENTER, ESC, "y"});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_TRUE(shown("ディスクが書き込み禁止です ...."));
    EXPECT_EQ(diskB.read("DATA/LOCKED.QD3"), "old");
    // A name of blanks only is one the disk refuses.
    EXPECT_TRUE(shown("ファイル名が不適切です ...."));
    EXPECT_EQ(app.unsavedChanges, -1);
    EXPECT_EQ(app.cancelled, -1);
}

TEST_F(SaveScreen, ADriveThatCannotBeReachedIsReportedByTheSave) {
    // Drive C: lies beyond the drives of the machine.
    app.dataDrive = "C:";
    app.dataDir = "\\";
    press({"away    ", ENTER, ESC, "y"});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_TRUE(shown("読み込み時、エラーが発生しました (ERR=68) ...."));
    EXPECT_TRUE(shown("ディスクが準備されていません ...."));
    EXPECT_EQ(app.fileName.str(), "AWAY    .QD3");
    EXPECT_EQ(app.unsavedChanges, -1);
}

TEST_F(SaveScreen, AFullDirectoryIsRefusedAndANewDirectoryCanBeMadeForTheSave) {
    for (int i = 0; i < 191; ++i) diskB.write("DATA/F" + std::to_string(i) + ".QD3", "");
    const std::string typedPath = "B:\\NEW\\*.QD3";
    press({"demo3   ", ENTER, fkey(KeyNumber::Up), typedPath + std::string(10, ' '), ENTER, "y", ENTER});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_TRUE(shown("同じﾃﾞｨﾚｸﾄﾘｰに保存できるﾌｧｲﾙは192個までです。別のﾊﾟｽ名を指定して下さい..."));
    EXPECT_FALSE(diskB.exists("DATA/DEMO3.QD3"));
    EXPECT_TRUE(shown("パス名が見つかりません ...."));
    EXPECT_TRUE(asked(MAKE_DIRECTORY_QUESTION));
    EXPECT_EQ(diskB.read("NEW/DEMO3.QD3"), savedBytes());
    EXPECT_EQ(app.dataDir.trimmed(), "\\NEW\\");
    const std::string empty = "    ﾊﾟ ｽ [" + typedPath;
    EXPECT_EQ(machine.screens.back().rows[3].substr(0, empty.size()), empty);
    EXPECT_EQ(machine.screens.back().rows[1].find("  0 ﾌｧｲﾙ、") != std::string::npos, true);
}

TEST_F(SaveScreen, ADirectoryThatCannotBeMadeIsReportedAndTheOldPathStays) {
    const std::string typedPath = "B:\\NO\\SUCH\\*.QD3";
    press({fkey(KeyNumber::F2), typedPath + std::string(10, ' '), ENTER, "y", ESC, "y"});
    ASSERT_EQ(save(), Ended::ByItself);
    ASSERT_TRUE(asked(MAKE_DIRECTORY_QUESTION));
    EXPECT_EQ(machine.messages.size(), 2u);
    EXPECT_TRUE(shown("パス名が見つかりません ...."));
    EXPECT_FALSE(diskB.exists("NO"));
    EXPECT_EQ(app.dataDir.trimmed(), "\\DATA\\");
}

TEST_F(SaveScreen, LeavingThePathEntryOverAnEmptyListDoesNotGiveUpTheSave) {
    std::filesystem::remove(diskB.at("DATA/DEMO1.QD3"));
    app.nextMode = ModeSaveThenNew;
    press({fkey(KeyNumber::F2), ESC, "empty   ", ENTER});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_EQ(app.cancelled, 0);
    EXPECT_EQ(diskB.read("DATA/EMPTY.QD3"), savedBytes());
    EXPECT_EQ(app.nextMode, ModeNew);
}

TEST_F(SaveScreen, TheViewChangesColumnsOrderAndPageAndOtherKeysBeep) {
    diskB.write("DATA/ZED.QD3", "");
    setDate("DATA/ZED.QD3", 2030, 3, 4);
    for (int i = 0; i < 40; ++i) diskB.write("DATA/M" + std::to_string(100 + i) + ".QD3", "");
    press({fkey(KeyNumber::F8), fkey(KeyNumber::F6), fkey(KeyNumber::F10), fkey(KeyNumber::RollUp),
           fkey(KeyNumber::RollDown), fkey(KeyNumber::F3), fkey(KeyNumber::Down), ESC, "y"});
    ASSERT_EQ(save(), Ended::ByItself);
    // One column shows each data file's title; by name DEMO1 comes first.
    EXPECT_EQ(machine.screens.at(1).rows[9], "    DEMO1   .QD3  00-01-05  Growth");
    // By date, the newest first.
    EXPECT_EQ(machine.screens.at(2).rows[9].substr(0, 16), "    ZED     .QD3");
    // Five columns from 2 drives, the parent and 43 files: three list
    // columns, so nothing to scroll.
    EXPECT_EQ(machine.screens.at(3).rows[6].substr(0, 9), "    -[A]-");
    EXPECT_EQ(machine.screens.at(3).rows[22].size() < 77u, true);
    EXPECT_EQ(machine.screens.at(4).rows[6], machine.screens.at(3).rows[6]);
    // F3 and Down beep; the quit question beeps once.
    EXPECT_EQ(machine.beeps, 3);
    EXPECT_EQ(app.listSortByDate, 1);
}

TEST_F(SaveScreen, ThreeColumnsScrollByOneListColumn) {
    for (int i = 0; i < 60; ++i) diskB.write("DATA/M" + std::to_string(100 + i) + ".QD3", "");
    press({fkey(KeyNumber::RollUp), fkey(KeyNumber::RollUp), fkey(KeyNumber::RollDown), ESC, "y"});
    ASSERT_EQ(save(), Ended::ByItself);
    // 2 drives, the parent and 61 files: four list columns of 17 items.
    EXPECT_EQ(machine.screens.at(0).rows[6].substr(0, 9), "    -[A]-");
    EXPECT_EQ(machine.screens.at(0).rows[22].substr(76), ">");
    EXPECT_EQ(machine.screens.at(1).rows[6].substr(0, 5), "   <M");
    // The view stops once its last list column is shown.
    EXPECT_EQ(machine.screens.at(2).rows[6], machine.screens.at(1).rows[6]);
    EXPECT_EQ(machine.screens.at(3).rows[6].substr(0, 9), "    -[A]-");
}

TEST_F(SaveScreen, WhatFollowsASaveAndAGivenUpSave) {
    struct Case {
        int16_t request;
        bool giveUp;
        int16_t currentMode;
        int16_t nextMode;
    };
    const Case cases[] = {
        {ModeSaveThenNew, false, ModeUpdate, ModeNew},
        {ModeSaveThenNewKeep, false, ModeUpdate, ModeNewKeep},
        {ModeSaveQuit, true, ModeResults, ModeResults},
        {ModeSaveThenNew, true, ModeNew, ModeUpdate},
        {ModeSave, false, ModeEstimates, ModeEstimates},
    };
    for (const Case& c : cases) {
        app.nextMode = c.request;
        app.currentMode = c.currentMode;
        std::filesystem::remove(diskB.at("DATA/NEXT.QD3"));
        if (c.giveUp) {
            press({ESC, "y"});
        } else {
            press({"next    ", ENTER});
        }
        ASSERT_EQ(save(), Ended::ByItself) << c.request;
        EXPECT_EQ(app.nextMode, c.nextMode) << c.request;
        EXPECT_EQ(diskB.exists("DATA/NEXT.QD3"), !c.giveUp) << c.request;
    }
}

TEST_F(SaveScreen, GoingBackToTheResultsDoesNotSwitchTheirLogarithms) {
    app.currentMode = ModeResults;
    press({"res     ", ENTER});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_EQ(app.nextMode, ModeResults);
    EXPECT_NE(app.currentMode, ModeResults);
}

TEST_F(SaveScreen, ASaveBeforeQuittingEndsTheProgramOnAClearScreen) {
    app.nextMode = ModeSaveQuit;
    gfx_pset(100, 100, 7);
    press({"last    ", ENTER});
    ASSERT_EQ(save(), Ended::Program);
    EXPECT_EQ(diskB.read("DATA/LAST.QD3"), savedBytes());
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(rowText(row), "") << row;
    EXPECT_EQ(gfx_point(100, 100), 0);
}

TEST_F(SaveScreen, FromTheGraphThePictureComesBackUnderTheCommandBar) {
    app.currentMode = ModeGraphSettings;
    gfx_pset(300, 200, 7);
    gfx_copy_page(0, 1);
    press({"graph   ", ENTER, fkey(KeyNumber::F2)});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_EQ(gfx_point(300, 200), 7);
    EXPECT_EQ(machine.screens.back().rows[25].find("N:新規") != std::string::npos, true);
    EXPECT_EQ(app.nextMode, ModeUpdate);
    EXPECT_TRUE(diskB.exists("DATA/GRAPH.QD3"));
}

TEST_F(SaveScreen, RunBeforeALoadItLeavesTheFollowUpToTheLoadScreen) {
    app.nextMode = ModeLoad;
    app.currentMode = ModeGraphSettings;
    press({"before  ", ENTER});
    ASSERT_EQ(save(), Ended::ByItself);
    EXPECT_EQ(app.nextMode, ModeLoad);
    EXPECT_EQ(app.currentMode, ModeGraphSettings);
    EXPECT_TRUE(diskB.exists("DATA/BEFORE.QD3"));
}

}  // namespace
