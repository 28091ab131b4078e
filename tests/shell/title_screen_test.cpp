#include "shell/title_screen.h"

#include "document/model/mode_codes.h"
#include "shell/colour_schemes.h"
#include "shell/logo_figure.h"
#include "shell_fixture.h"

namespace {

std::array<int16_t, 12> titleEntries(const WaitView& view) {
    std::array<int16_t, 12> entries{};
    for (int i = 0; i < 12; ++i) entries[i] = static_cast<int16_t>(view.palette[i + 1]);
    return entries;
}

// A dot of the logo by its world coordinates.
int logoDot(int wx, int wy) {
    return gfx_point(LOGO_VIEW_X1 + wx, LOGO_VIEW_Y1 + wy);
}

using TitleScreenTest = ShellTest;

TEST_F(TitleScreenTest, MenuChoices) {
    const struct {
        std::vector<Key> keys;
        int16_t mode;
    } cases[] = {
        {{"\r"}, ModeNew},
        {{RIGHT, "\r"}, ModeLoad},
        {{RIGHT, RIGHT, RIGHT, "\r"}, ModeNew},
        {{LEFT, LEFT, "\r"}, ModeLoad},
        {{RIGHT, LEFT, "\r"}, ModeNew},
    };
    for (const auto& c : cases) {
        machine.keys.assign(c.keys.begin(), c.keys.end());
        EXPECT_EQ(TitleScreen(), c.mode);
    }
}

TEST_F(TitleScreenTest, QuitChoiceEndsOnACleanScreen) {
    for (const std::vector<Key>& keys :
         {std::vector<Key>{LEFT, "\r"}, std::vector<Key>{RIGHT, RIGHT, "\r"}}) {
        machine.keys.assign(keys.begin(), keys.end());
        EXPECT_THROW(TitleScreen(), ProgramEnded);
        EXPECT_EQ(rowText(18), "");
        EXPECT_EQ(gfx_point(100, 100), 0);
    }
}

TEST_F(TitleScreenTest, TextsOnTheTwentyLineScreen) {
    type({RIGHT, "\r"});
    TitleScreen();
    EXPECT_EQ(console_lines(), 20);
    EXPECT_EQ(rowText(10), std::string(36, ' ') + "Ver 1.05");
    EXPECT_EQ(rowText(18), std::string(22, ' ') + " 新規入力     ﾌｧｲﾙ読込      終　了");
    // The selection is white on reverse; the others are plain white.
    EXPECT_EQ(console_color_at(18, 23), 7);
    EXPECT_EQ(console_color_at(18, 36), 15);
    EXPECT_EQ(console_color_at(18, 49), 7);
    EXPECT_FALSE(console_cursor().visible);
}

TEST_F(TitleScreenTest, OtherKeysCycleTheSchemesRoundToTheStart) {
    app.colourScheme = 1;
    type({"x", "1", fkey(KeyNumber::F3), " ", "Q", "\r"});
    EXPECT_EQ(TitleScreen(), ModeNew);
    EXPECT_EQ(app.colourScheme, 1);
    ASSERT_EQ(machine.waits.size(), 6u);
    const int expected[] = {1, 2, 3, 4, 5, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(titleEntries(machine.waits[i]), TITLE_PALETTES[expected[i]].entries) << i;
}

TEST_F(TitleScreenTest, CyclingStartsFromTheSchemeOfTheOptions) {
    app.colourScheme = 4;
    type({"a", "b", "\r"});
    TitleScreen();
    EXPECT_EQ(app.colourScheme, 1);
    EXPECT_EQ(titleEntries(machine.waits.at(1)), TITLE_PALETTES[5].entries);
}

TEST_F(TitleScreenTest, MonochromeIgnoresEveryKeyButTheMenuKeys) {
    app.colourScheme = 0;
    type({"x", fkey(KeyNumber::F1), " ", RIGHT, "\r"});
    EXPECT_EQ(TitleScreen(), ModeLoad);
    EXPECT_EQ(app.colourScheme, 0);
    for (const WaitView& view : machine.waits) EXPECT_EQ(titleEntries(view), TITLE_PALETTES[0].entries);
}

TEST_F(TitleScreenTest, PicturesStayDarkUntilTheTitlePaletteIsSet) {
    for (int i = 1; i <= 12; ++i) gfx_palette(i, 0xFFF);
    app.colourScheme = 3;
    type({"\r"});
    TitleScreen();
    EXPECT_EQ(titleEntries(machine.waits.at(0)), TITLE_PALETTES[3].entries);
}

// The letters keep the logo colour inside their outlines, the panel around
// them and the ring's hole take the face colour, and the outlines end up in
// the light and shadow colours.
TEST_F(TitleScreenTest, LogoIsOutlineLetteringOnThePanel) {
    type({"\r"});
    TitleScreen();
    EXPECT_EQ(logoDot(22, 55), 9);   // inside the V
    EXPECT_EQ(logoDot(48, 30), 9);   // inside the E
    EXPECT_EQ(logoDot(164, 50), 3);  // under the open A
    EXPECT_EQ(logoDot(5, 5), 3);     // panel beside the logo
    EXPECT_EQ(logoDot(218, 13), 9);  // the ring
    EXPECT_EQ(logoDot(LOGO_HOLE_X, LOGO_HOLE_Y), 3);
    EXPECT_EQ(logoDot(216, 37), 3);  // between the strokes of II
    EXPECT_EQ(logoDot(208, 37), 9);  // a stroke of II
    EXPECT_EQ(logoDot(44, 30), 7);   // left edge of the E, towards the light
    EXPECT_EQ(logoDot(72, 16), 8);   // right edge of the E, in shadow
    EXPECT_EQ(gfx_point(100, 300), 3);
    EXPECT_EQ(gfx_point(80, 20), 1);
    EXPECT_EQ(gfx_point(559, 200), 2);
    EXPECT_EQ(gfx_point(100, 350), 6);
    EXPECT_EQ(gfx_point(0, 0), 0);
}

TEST_F(TitleScreenTest, MenuButtonsSitBehindTheItems) {
    type({"\r"});
    TitleScreen();
    for (int column : {23, 36, 49}) {
        const int x = 8 * column - 9, y = 340;
        EXPECT_EQ(gfx_point(x, y + 5), 10);
        EXPECT_EQ(gfx_point(x + 40, y + 10), 12);
        EXPECT_EQ(gfx_point(x + 40, y + 20), 11);
        EXPECT_EQ(gfx_point(x + 80, y + 10), 11);
    }
}

}  // namespace
