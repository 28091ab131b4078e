#include "shell/frame/command_bar_view.h"

#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "shell/frame/key_bar.h"

void drawCommandBar() {
    const int c = app.colourAttr[6];
    clearKeyBarLine();
    writeAt(KEY_BAR_ROW, 3, c, "[");
    writeAt(KEY_BAR_ROW, 4, c + REVERSE, "N:新規");
    writeAt(KEY_BAR_ROW, 10, c, "[");
    writeAt(KEY_BAR_ROW, 11, c + REVERSE, "A:更新");
    writeAt(KEY_BAR_ROW, 18, c + REVERSE, "R:結果");
    writeAt(KEY_BAR_ROW, 25, c + REVERSE, "K:計算");
    writeAt(KEY_BAR_ROW, 31, c, "[");
    writeAt(KEY_BAR_ROW, 32, c + REVERSE, "G:ｸﾞﾗﾌ");
    writeAt(KEY_BAR_ROW, 45, c + REVERSE, "L:読込");
    writeAt(KEY_BAR_ROW, 51, c, "]");
    writeAt(KEY_BAR_ROW, 52, c + REVERSE, "S:保存");
    writeAt(KEY_BAR_ROW, 58, c, "]");
    // The f･8 and f･9 boxes carry no command.
    writeAt(KEY_BAR_ROW, 59, c + REVERSE, "      ");
    writeAt(KEY_BAR_ROW, 66, c + REVERSE, "      ");
    writeAt(KEY_BAR_ROW, 73, c + REVERSE, "P:印刷");
    // On the results screen the same key switches the logarithms.
    if (app.currentMode == ModeResults) writeAt(KEY_BAR_ROW, 18, app.colourAttr[7] + REVERSE, "R:10/e");
    console_locate(KEEP, KEEP, 0);
    drawBarClock();
    clock_enable();
}
