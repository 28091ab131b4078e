#include "shell/frame/show_edit_key_bar.h"

#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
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
