#include <ctime>

#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "shell/frame/screen_frame.h"
#include "shell/colour_schemes.h"
#include "shell_fixture.h"

namespace {

class ScreenFrameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallScheme(1);
    }
    // The machine's clock at a local time of day.
    void setTime(int hour, int minute) {
        std::tm local{};
        local.tm_year = 124;
        local.tm_mon = 0;
        local.tm_mday = 2;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = 30;
        local.tm_isdst = -1;
        machine.now = std::mktime(&local);
    }
};

TEST_F(ScreenFrameTest, TitleLineNamesTheScreenOfEachMode) {
    const struct {
        int16_t mode;
        const char* title;
    } cases[] = {
        {ModeNew, "  ヴェルナⅡ＿新規入力"},
        {ModeUpdate, "  ヴェルナⅡ＿データ更新"},
        {ModeResults, "  ヴェルナⅡ＿解析結果"},
        {ModeEstimates, "  ヴェルナⅡ＿推定値算出"},
        {ModeLoad, "  ヴェルナⅡ＿ファイル読込み"},
        {ModeSave, "  ヴェルナⅡ＿ファイル保存"},
        {ModeNewKeep, "  ヴェルナⅡ＿"},
        {ModePrint, "  ヴェルナⅡ＿"},
    };
    for (const auto& c : cases) {
        ShowTitleLine(c.mode, 0);
        EXPECT_EQ(rowText(1), c.title) << c.mode;
        EXPECT_EQ(console_color_at(1, 80), app.colour(ColourRole::TitleLine));
        EXPECT_EQ(console_cursor_row(), 2);
    }
}

TEST_F(ScreenFrameTest, TitleLineShowsTheFileNameAndTheHatching) {
    app.fileName = "DEMO1   .QD3";
    ShowTitleLine(ModeUpdate, 1);
    EXPECT_EQ(rowText(1), "  ヴェルナⅡ＿データ更新     DEMO1   .QD3");
    EXPECT_EQ(console_color_at(1, 30), app.colour(ColourRole::FileName));
    EXPECT_EQ(console_color_at(1, 41), app.colour(ColourRole::FileName));
    EXPECT_EQ(console_color_at(1, 29), app.colour(ColourRole::TitleLine));
    for (int y = 0; y <= 17; ++y) EXPECT_EQ(gfx_point(320, y), y % 2 == 0 && y <= 16 ? 8 : 0) << y;
}

TEST_F(ScreenFrameTest, TitleLineIsLeftOutOverTheGraph) {
    for (int16_t mode : {ModeGraphSettings, ModeDraw}) {
        ShowTitleLine(mode, 1);
        EXPECT_EQ(rowText(1), "");
        EXPECT_EQ(gfx_point(0, 0), 0);
    }
}

TEST_F(ScreenFrameTest, ClockShowsHoursAndMinutesWithABlinkingColon) {
    setTime(9, 5);
    ShowClock();
    EXPECT_EQ(rowText(25), std::string(38, ' ') + "09:05");
    const int c = app.colour(ColourRole::KeyBar);
    EXPECT_EQ(console_color_at(25, 39), c);
    EXPECT_EQ(console_color_at(25, 40), c);
    EXPECT_EQ(console_color_at(25, 41), c + 16);
    EXPECT_EQ(console_color_at(25, 42), c);
    EXPECT_EQ(console_color_at(25, 43), c);
}

TEST_F(ScreenFrameTest, EditingClockPutsTheCursorBack) {
    setTime(23, 59);
    console_locate(7, 12, 1);
    console_color(app.colour(ColourRole::Heading));
    ShowClockKeepCursor();
    EXPECT_EQ(rowText(25).substr(38), "23:59");
    EXPECT_EQ(console_cursor_row(), 7);
    EXPECT_EQ(console_cursor_col(), 12);
    EXPECT_TRUE(console_cursor().visible);
    EXPECT_EQ(console_current_color(), app.colour(ColourRole::Text));
    // Typing goes on where it was.
    console_print("5");
    EXPECT_EQ(console_char_at(7, 12), '5');
}

TEST_F(ScreenFrameTest, EditKeyBarOfTheDataSheetAndOfTheEstimates) {
    setTime(12, 34);
    app.currentMode = ModeUpdate;
    ShowEditKeyBar();
    EXPECT_EQ(rowText(25), "  [ 新規 [ 項目   結果   計算 [グラフ 12:34 読込み] 保存 ] 整列 ]        印刷");
    const int c = app.colour(ColourRole::KeyBar), a = app.colour(ColourRole::KeyBarAccent);
    EXPECT_EQ(console_color_at(25, 3), c);
    EXPECT_EQ(console_color_at(25, 4), c + 8);
    EXPECT_EQ(console_color_at(25, 11), a + 8);
    EXPECT_EQ(console_color_at(25, 59), a + 8);
    EXPECT_EQ(console_color_at(25, 65), a);
    EXPECT_EQ(console_color_at(25, 1), 1);

    app.currentMode = ModeEstimates;
    ShowEditKeyBar();
    EXPECT_EQ(rowText(25), "  [ 新規 [ 更新   結果  回帰式[グラフ 12:34 読込み] 保存 ]               印刷");
    EXPECT_EQ(console_color_at(25, 25), a + 8);
    EXPECT_EQ(console_color_at(25, 11), c + 8);
}

}  // namespace
