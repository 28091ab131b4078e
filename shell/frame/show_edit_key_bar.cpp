#include "shell/frame/show_edit_key_bar.h"

#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "shell/frame/key_bar.h"
#include "shell/frame/show_clock.h"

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
