#include "shell/frame/show_edit_key_bar.h"

#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "shell/frame/key_bar.h"
#include "shell/frame/show_clock.h"

namespace {
void drawLabels(int c) {
    writeAt(KEY_BAR_ROW, 3, c, "[");
    writeAt(KEY_BAR_ROW, 4, c + REVERSE, " 新規 ");
    writeAt(KEY_BAR_ROW, 10, c, "[");
    writeAt(KEY_BAR_ROW, 11, c + REVERSE, " 更新 ");
    writeAt(KEY_BAR_ROW, 18, c + REVERSE, " 結果 ");
    writeAt(KEY_BAR_ROW, 25, c + REVERSE, " 計算 ");
    writeAt(KEY_BAR_ROW, 31, c, "[");
    writeAt(KEY_BAR_ROW, 32, c + REVERSE, "グラフ");
    writeAt(KEY_BAR_ROW, 45, c + REVERSE, "読込み");
    writeAt(KEY_BAR_ROW, 51, c, "]");
    writeAt(KEY_BAR_ROW, 52, c + REVERSE, " 保存 ");
    writeAt(KEY_BAR_ROW, 58, c, "]");
    writeAt(KEY_BAR_ROW, 59, c + REVERSE, "      ");
    writeAt(KEY_BAR_ROW, 66, c + REVERSE, "      ");
    writeAt(KEY_BAR_ROW, 73, c + REVERSE, " 印刷 ");
}

// The keys that mean something else on this screen carry the accent colour.
void drawScreenKeys(int a) {
    if (app.currentMode == ModeEstimates) {
        writeAt(KEY_BAR_ROW, 25, a + REVERSE, "回帰式");
        return;
    }
    writeAt(KEY_BAR_ROW, 11, a + REVERSE, " 項目 ");
    writeAt(KEY_BAR_ROW, 59, a + REVERSE, " 整列 ");
    writeAt(KEY_BAR_ROW, 65, a, "]");
}
}  // namespace

void ShowEditKeyBar() {
    clearKeyBarLine();
    drawLabels(app.colourAttr[6]);
    drawScreenKeys(app.colourAttr[7]);
    drawBarClock();
    clock_every_minute(&ShowClockKeepCursor);
    clock_enable();
}
