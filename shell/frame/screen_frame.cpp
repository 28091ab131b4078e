#include "shell/frame/screen_frame.h"

#include <string>

#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

namespace {
// Dot rows under line 1 that carry the hatching; the spaces of the title line
// are transparent, so it shows through in palette entry 8.
constexpr int HATCH_COLOUR = 8;
constexpr int HATCH_LAST_ROW_DOTS = 16;
constexpr int FILE_NAME_COLUMN = 30;
}  // namespace

std::string screenName(int16_t mode) {
    switch (mode) {
        case ModeNew:
            return "新規入力";
        case ModeUpdate:
            return "データ更新";
        case ModeResults:
            return "解析結果";
        case ModeEstimates:
            return "推定値算出";
        case ModeLoad:
            return "ファイル読込み";
        case ModeSave:
            return "ファイル保存";
        default:
            return "";
    }
}

void ShowTitleLine(int16_t mode, int16_t showFileName) {
    if (mode == ModeGraphSettings || mode == ModeDraw) return;
    console_text_window(-1, -1);
    for (int y = 0; y <= HATCH_LAST_ROW_DOTS; y += 2) gfx_line(0, y, GFX_WIDTH_DOTS - 1, y, HATCH_COLOUR);
    console_print_at(1, 1, app.colour(ColourRole::TitleLine), std::string(CONSOLE_COLUMNS, ' '));
    console_locate(1, 1);
    console_print("  ヴェルナⅡ＿" + screenName(mode), true);
    if (showFileName == 1) {
        console_locate(1, FILE_NAME_COLUMN);
        console_color(app.colour(ColourRole::FileName));
        console_print(app.fileName.view(), true);
    }
}

namespace {
constexpr int CLOCK_ROW = KEY_BAR_ROW;
constexpr int CLOCK_COLUMN = 39;

// Where the editing screen's cursor stood when the clock fired; only the
// clock uses these.
int g_editCursorColumn = 1;
int g_editCursorRow = 1;

void drawClock() {
    const std::string time = system_time_text();  // "HH:MM:SS"
    const int colour = app.colour(ColourRole::KeyBar);
    console_print_at(CLOCK_ROW, CLOCK_COLUMN, colour, time.substr(0, 2));
    console_color(colour + COLOUR_BLINK);
    console_print(":");
    console_color(colour);
    console_print(time.substr(3, 2));
}
}  // namespace

void ShowClock() {
    drawClock();
}

void ShowClockKeepCursor() {
    g_editCursorColumn = console_cursor_col();
    g_editCursorRow = console_cursor_row();
    console_locate(CLOCK_ROW, CLOCK_COLUMN, 0);
    drawClock();
    console_color(app.colour(ColourRole::Text));
    console_locate(g_editCursorRow, g_editCursorColumn, 1);
}

void drawBarClock() {
    ShowClock();
}

void drawKeyLabels(int colour, const KeyLabels& labels) {
    static constexpr std::array<int, 10> LABEL_COLUMNS = {4, 11, 18, 25, 32, 45, 52, 59, 66, 73};
    for (std::size_t k = 0; k < labels.size(); ++k) {
        console_print_at(KEY_BAR_ROW, LABEL_COLUMNS[k], colour + COLOUR_REVERSE, labels[k]);
    }
}

void drawKeyBoxes(int colour, const KeyLabels& labels) {
    console_print_at(KEY_BAR_ROW, 3, colour, "[");
    console_print_at(KEY_BAR_ROW, 10, colour, "[");
    console_print_at(KEY_BAR_ROW, 31, colour, "[");
    console_print_at(KEY_BAR_ROW, 51, colour, "]");
    console_print_at(KEY_BAR_ROW, 58, colour, "]");
    drawKeyLabels(colour, labels);
}

namespace {
void drawLabels(int c) {
    drawKeyBoxes(c, {" 新規 ", " 更新 ", " 結果 ", " 計算 ", "グラフ", "読込み", " 保存 ", "      ", "      ",
                     " 印刷 "});
}

// The keys that mean something else on this screen carry the accent colour.
void drawScreenKeys(int a) {
    if (app.currentMode == ModeEstimates) {
        console_print_at(KEY_BAR_ROW, 25, a + COLOUR_REVERSE, "回帰式");
        return;
    }
    console_print_at(KEY_BAR_ROW, 11, a + COLOUR_REVERSE, " 項目 ");
    console_print_at(KEY_BAR_ROW, 59, a + COLOUR_REVERSE, " 整列 ");
    console_print_at(KEY_BAR_ROW, 65, a, "]");
}
}  // namespace

void ShowEditKeyBar() {
    clearMessageLine();
    drawLabels(app.colour(ColourRole::KeyBar));
    drawScreenKeys(app.colour(ColourRole::KeyBarAccent));
    drawBarClock();
    clock_every_minute(&ShowClockKeepCursor);
    clock_enable();
}
