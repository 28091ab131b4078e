#include "document/model/mode_codes.h"
#include "shell/colour_schemes.h"
#include "shell/frame/command_bar.h"
#include "shell_fixture.h"

namespace {

class GraphViewTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallScheme(2);
        installed = currentPalette();
        app.currentMode = ModeGraphSettings;
    }
    std::array<int, 16> installed{};
    const ColourSchemeRow& scheme = COLOUR_SCHEMES[2];
};

TEST_F(GraphViewTest, PaperViewTwiceGivesBackTheSchemeColours) {
    type({" ", " ", fkey(KeyNumber::F2)});
    EXPECT_EQ(CommandBar(), ModeUpdate);
    ASSERT_EQ(machine.waits.size(), 3u);

    const WaitView& paper = machine.waits[1];
    EXPECT_EQ(paper.palette[0], 0xFFF);
    EXPECT_EQ(paper.palette[10], 0x00F);
    EXPECT_EQ(paper.palette[11], 0x0A0);
    EXPECT_EQ(paper.palette[12], 0xF00);
    EXPECT_EQ(paper.palette[13], 0x000);
    EXPECT_EQ(paper.palette[14], scheme.palette[6]);  // the paper's white: nothing shows
    EXPECT_EQ(paper.colourAttr[6], 1);
    EXPECT_EQ(paper.colourAttr[5], 0);

    const WaitView& back = machine.waits[2];
    EXPECT_EQ(back.colourAttr, scheme.attrs);
    EXPECT_EQ(back.palette[0], 0x000);
    for (int i = 8; i <= 13; ++i) EXPECT_EQ(back.palette[i], installed[i]) << i;
    EXPECT_EQ(back.palette[14], 0x000);
    EXPECT_EQ(back.line25, machine.waits[0].line25);
}

TEST_F(GraphViewTest, BarIsRedrawnInBlueOnPaper) {
    type({" ", fkey(KeyNumber::F2)});
    CommandBar();
    const WaitView& paper = machine.waits.at(1);
    EXPECT_EQ(paper.line25, machine.waits[0].line25);
    EXPECT_EQ(paper.line25Colours[2], 1);
    EXPECT_EQ(paper.line25Colours[3], 1 + 8);
    EXPECT_EQ(paper.line25Colours[40], 1 + 16);
    EXPECT_EQ(machine.waits[0].line25Colours[3], scheme.attrs[6] + 8);
}

TEST_F(GraphViewTest, AnyCommandEndsThePaperView) {
    type({" ", "K"});
    EXPECT_EQ(CommandBar(), ModeEstimates);
    EXPECT_EQ(app.colourAttr, scheme.attrs);
    EXPECT_EQ(gfx_palette_value(0), 0x000);
    EXPECT_EQ(gfx_palette_value(12), scheme.palette[5]);
}

TEST_F(GraphViewTest, FullViewHidesTheBarUntilAKeyThatDoesNotAct) {
    type({fkey(KeyNumber::Home), " ", " ", "S", fkey(KeyNumber::F4)});
    EXPECT_EQ(CommandBar(), ModeEstimates);
    ASSERT_EQ(machine.waits.size(), 5u);
    // In full view entry 14 contrasts with the ground, and the bar stays away
    // whichever ground the paper view gives.
    EXPECT_EQ(machine.waits[1].line25, "");
    EXPECT_EQ(machine.waits[1].palette[14], scheme.palette[6]);
    EXPECT_EQ(machine.waits[2].line25, "");
    EXPECT_EQ(machine.waits[2].palette[0], 0xFFF);
    EXPECT_EQ(machine.waits[2].palette[14], 0x000);
    EXPECT_EQ(machine.waits[3].line25, "");
    EXPECT_EQ(machine.waits[3].palette[0], 0x000);
    // S ended the full view without asking for a save.
    EXPECT_EQ(machine.waits[4].line25, machine.waits[0].line25);
    EXPECT_EQ(machine.waits[4].palette[14], 0x000);
}

TEST_F(GraphViewTest, TogglesWaitForTheGraph) {
    app.currentMode = ModeUpdate;
    type({" ", fkey(KeyNumber::Home), fkey(KeyNumber::F2)});
    CommandBar();
    installed[14] = 0x000;
    for (const WaitView& view : machine.waits) {
        EXPECT_EQ(view.palette, installed);
        EXPECT_EQ(view.line25, machine.waits[0].line25);
    }
}

TEST_F(GraphViewTest, BarStartsWithEntryFourteenDark) {
    gfx_palette(14, 0xFFF);
    type({fkey(KeyNumber::F2)});
    CommandBar();
    EXPECT_EQ(machine.waits[0].palette[14], 0x000);
}

}  // namespace
