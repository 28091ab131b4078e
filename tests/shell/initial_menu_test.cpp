#include "shell/frame/command_bar.h"
#include "document/model/app_state.h"

#include "document/model/mode_codes.h"
#include "shell/colour_schemes.h"
#include "shell_fixture.h"

namespace {

class InitialMenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallScheme(1);
    }
};

TEST_F(InitialMenuTest, BarOffersNewAndLoadOnly) {
    console_locate(24, 1);
    console_print("old text");
    type({fkey(KeyNumber::F1)});
    EXPECT_EQ(InitialMenu(), ModeNew);
    const WaitView& menu = machine.waits.at(0);
    EXPECT_EQ(menu.line25.substr(0, 9), "   N:新規");
    EXPECT_EQ(menu.line25.substr(43), " L:読込]");
    EXPECT_EQ(menu.line25.substr(38, 5)[2], ':');
    EXPECT_EQ(rowText(24), "");
    const int c = app.colour(ColourRole::KeyBar);
    for (int col : {4, 11, 18, 25, 32, 45, 52, 59, 66, 73, 78})
        EXPECT_EQ(menu.line25Colours[col - 1], c + 8) << col;
    EXPECT_EQ(menu.line25Colours[50], c);
    EXPECT_EQ(menu.line25Colours[40], c + 16);
    EXPECT_FALSE(menu.cursor.visible);
}

TEST_F(InitialMenuTest, KeysAndTheirResults) {
    const struct {
        Key key;
        int16_t mode;
    } cases[] = {
        {fkey(KeyNumber::F1), ModeNew},           {"n", ModeNew},  {"ﾐ", ModeNew},
        {fkey(KeyNumber::F6), ModeLoad},          {"l", ModeLoad}, {"ﾘ", ModeLoad},
        {fkey(KeyNumber::ShiftF6), ModeLoadDraw},
    };
    for (const auto& c : cases) {
        type({c.key});
        EXPECT_EQ(InitialMenu(), c.mode) << c.key;
    }
}

TEST_F(InitialMenuTest, OtherKeysAreIgnored) {
    type({fkey(KeyNumber::F8), fkey(KeyNumber::F9), fkey(KeyNumber::F2), "Q", "S", fkey(KeyNumber::ShiftF1),
          fkey(KeyNumber::F6)});
    EXPECT_EQ(InitialMenu(), ModeLoad);
    EXPECT_EQ(machine.waits.size(), 7u);
    EXPECT_EQ(machine.beeps, 0);
}

TEST_F(InitialMenuTest, EscapeEndsAtOnceWithoutAQuestion) {
    app.unsavedChanges = -1;
    gfx_pset(100, 100, 3);
    type({"\x1b"});
    EXPECT_THROW(InitialMenu(), ProgramEnded);
    EXPECT_EQ(machine.waits.size(), 1u);
    EXPECT_EQ(machine.beeps, 0);
    EXPECT_EQ(rowText(25), "");
    EXPECT_EQ(gfx_point(100, 100), 0);
}

}  // namespace
