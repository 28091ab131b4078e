#include "shell/frame/command_bar.h"
#include "document/model/app_state.h"

#include "document/model/mode_codes.h"
#include "shell/colour_schemes.h"
#include "shell_fixture.h"

namespace {

const std::string BAR = "  [N:新規[A:更新 R:結果 K:計算[G:ｸﾞﾗﾌ";
const char* QUIT = "終了しますか (Y/N)?  N";
const char* QUIT_UNSAVED = "データが保存されていません。終了しますか (Y:終了 N:中止 S:保存後終了)?  N";
const char* NEW_UNSAVED = "データが保存されていません。実行しますか (Y:実行 N:中止 S:保存後実行)?　N";

bool shows(const WaitView& view, const std::string& text) {
    return view.line25.find(text) != std::string::npos;
}

class CommandBarTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallScheme(1);
    }
};

TEST_F(CommandBarTest, BarLayoutColoursAndHiddenCursor) {
    type({fkey(KeyNumber::F2)});
    EXPECT_EQ(CommandBar(), ModeUpdate);
    const WaitView& bar = machine.waits.at(0);
    EXPECT_EQ(bar.line25.substr(0, BAR.size()), BAR);
    EXPECT_EQ(bar.line25.substr(44), "L:読込]S:保存]              P:印刷");
    EXPECT_FALSE(bar.cursor.visible);
}

TEST_F(CommandBarTest, BarColoursFollowTheScheme) {
    type({fkey(KeyNumber::F2)});
    console_color(3);
    // Read the colours back while the bar waits.
    CommandBar();
    const int c = app.colour(ColourRole::KeyBar);
    EXPECT_EQ(console_color_at(25, 1), 1);
    EXPECT_EQ(console_color_at(25, 3), c);
    EXPECT_EQ(console_color_at(25, 4), c + 8);
    EXPECT_EQ(console_color_at(25, 10), c);
    EXPECT_EQ(console_color_at(25, 51), c);
    EXPECT_EQ(console_color_at(25, 59), c + 8);
    EXPECT_EQ(console_color_at(25, 78), c + 8);
    EXPECT_EQ(console_color_at(25, 41), c + 16);
}

TEST_F(CommandBarTest, ResultsScreenOffersTheLogarithmSwitch) {
    app.currentMode = ModeResults;
    type({fkey(KeyNumber::F3)});
    EXPECT_EQ(CommandBar(), ModeResults);
    EXPECT_TRUE(shows(machine.waits.at(0), "[A:更新 R:10/e K:計算"));
    EXPECT_EQ(console_color_at(25, 18), app.colour(ColourRole::KeyBarAccent) + 8);
}

TEST_F(CommandBarTest, EveryCommandKeyGivesItsMode) {
    const struct {
        Key key;
        int16_t mode;
    } cases[] = {
        {fkey(KeyNumber::F1), ModeNew},
        {"n", ModeNew},
        {"ﾐ", ModeNew},
        {fkey(KeyNumber::ShiftF1), ModeNewKeep},
        {"a", ModeUpdate},
        {"ﾁ", ModeUpdate},
        {"R", ModeResults},
        {"ｽ", ModeResults},
        {fkey(KeyNumber::F4), ModeEstimates},
        {"ﾉ", ModeEstimates},
        {fkey(KeyNumber::F5), ModeGraphSettings},
        {"g", ModeGraphSettings},
        {"ｷ", ModeGraphSettings},
        {fkey(KeyNumber::F6), ModeLoad},
        {"ﾘ", ModeLoad},
        {fkey(KeyNumber::F7), ModeSave},
        {"ﾄ", ModeSave},
        {fkey(KeyNumber::F10), ModePrint},
        {"p", ModePrint},
        {"ｾ", ModePrint},
        {fkey(KeyNumber::ShiftF5), ModeDraw},
        {fkey(KeyNumber::ShiftF6), ModeLoadDraw},
        {fkey(KeyNumber::ShiftF7), ModeSaveQuit},
    };
    for (const auto& c : cases) {
        type({c.key});
        EXPECT_EQ(CommandBar(), c.mode) << c.key;
    }
}

TEST_F(CommandBarTest, KeysWithoutACommandAreIgnored) {
    type({fkey(KeyNumber::F8), fkey(KeyNumber::F9), "x", fkey(KeyNumber::ShiftF3), " ", fkey(KeyNumber::Home),
          "\r", fkey(KeyNumber::F3)});
    EXPECT_EQ(CommandBar(), ModeResults);
    ASSERT_EQ(machine.waits.size(), 8u);
    for (const WaitView& view : machine.waits) EXPECT_EQ(view.line25, machine.waits[0].line25);
    EXPECT_EQ(machine.beeps, 0);
}

TEST_F(CommandBarTest, NewDocumentWithoutUnsavedChangesAsksNothing) {
    type({fkey(KeyNumber::F1)});
    EXPECT_EQ(CommandBar(), ModeNew);
    EXPECT_EQ(machine.waits.size(), 1u);
    EXPECT_EQ(machine.beeps, 0);
}

TEST_F(CommandBarTest, NewDocumentWithUnsavedChangesAsksFirst) {
    const struct {
        Key key;
        Key answer;
        int16_t mode;
    } cases[] = {
        {fkey(KeyNumber::F1), "Y", ModeNew},
        {"N", "ﾝ", ModeNew},
        {fkey(KeyNumber::F1), "s", ModeSaveThenNew},
        {"ﾐ", "ﾄ", ModeSaveThenNew},
        {fkey(KeyNumber::ShiftF1), "y", ModeNewKeep},
        {fkey(KeyNumber::ShiftF1), "S", ModeSaveThenNewKeep},
        // Anything else keeps the document and the bar waits on.
        {fkey(KeyNumber::F1), "N", ModeUpdate},
        {fkey(KeyNumber::F1), "\r", ModeUpdate},
        {fkey(KeyNumber::ShiftF1), "ﾐ", ModeUpdate},
    };
    for (const auto& c : cases) {
        app.unsavedChanges = -1;
        machine.waits.clear();
        type({c.key, c.answer, "A"});
        EXPECT_EQ(CommandBar(), c.mode) << c.key << " " << c.answer;
        ASSERT_GE(machine.waits.size(), 2u);
        EXPECT_TRUE(shows(machine.waits[1], NEW_UNSAVED)) << machine.waits[1].line25;
        if (c.mode == ModeUpdate) {
            EXPECT_EQ(machine.waits.at(2).line25, machine.waits[0].line25);
        }
        machine.keys.clear();
    }
}

TEST_F(CommandBarTest, QuitQuestionDefaultsToGoingOn) {
    type({"\x1b", "\r", "q", "N", "ﾀ", "x", fkey(KeyNumber::F2)});
    EXPECT_EQ(CommandBar(), ModeUpdate);
    ASSERT_EQ(machine.waits.size(), 7u);
    for (int i : {1, 3, 5}) EXPECT_TRUE(shows(machine.waits[i], QUIT)) << machine.waits[i].line25;
    for (int i : {2, 4, 6}) EXPECT_EQ(machine.waits[i].line25, machine.waits[0].line25);
}

TEST_F(CommandBarTest, QuitWithUnsavedChangesSaysSo) {
    app.unsavedChanges = -1;
    type({"\x1b", "n", fkey(KeyNumber::F2)});
    EXPECT_EQ(CommandBar(), ModeUpdate);
    EXPECT_TRUE(shows(machine.waits.at(1), QUIT_UNSAVED)) << machine.waits[1].line25;
}

TEST_F(CommandBarTest, SavingBeforeQuittingIsAskedForWithS) {
    for (int16_t unsaved : {0, -1}) {
        for (const Key& answer : {Key("S"), Key("ﾄ"), Key("s")}) {
            app.unsavedChanges = unsaved;
            type({"\x1b", answer});
            EXPECT_EQ(CommandBar(), ModeSaveQuit) << answer;
        }
    }
}

TEST_F(CommandBarTest, YesEndsTheProgramOnACleanScreen) {
    for (const Key& answer : {Key("Y"), Key("ﾝ")}) {
        gfx_pset(10, 10, 5);
        type({"Q", answer});
        EXPECT_THROW(CommandBar(), ProgramEnded);
        EXPECT_EQ(rowText(25), "");
        EXPECT_EQ(gfx_point(10, 10), 0);
    }
}

TEST_F(CommandBarTest, FileNameIsEditedOffTheGraphOnly) {
    app.fileName = "NEW_FILE.QD3";
    type({fkey(KeyNumber::ShiftF2), "A", "B", "C", "\r", fkey(KeyNumber::F2)});
    EXPECT_EQ(CommandBar(), ModeUpdate);
    EXPECT_EQ(app.fileName.str(), "ABC_FILE.QD3");
    EXPECT_EQ(rowText(1).substr(29), "ABC_FILE.QD3");
    // The bar comes back after the edit.
    EXPECT_EQ(machine.waits.back().line25, machine.waits[0].line25);

    app.currentMode = ModeGraphSettings;
    type({fkey(KeyNumber::ShiftF2), "X", fkey(KeyNumber::F2)});
    EXPECT_EQ(CommandBar(), ModeUpdate);
    EXPECT_EQ(app.fileName.str(), "ABC_FILE.QD3");
}

}  // namespace
