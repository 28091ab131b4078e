#include "shell/frame/command_bar_view.h"

#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "shell/frame/key_bar.h"

void drawCommandBar() {
    const int c = app.colour(ColourRole::KeyBar);
    clearMessageLine();
    // The f･8 and f･9 boxes carry no command.
    drawKeyBoxes(c, {"N:新規", "A:更新", "R:結果", "K:計算", "G:ｸﾞﾗﾌ", "L:読込", "S:保存", "      ", "      ",
                     "P:印刷"});
    // On the results screen the same key switches the logarithms.
    if (app.currentMode == ModeResults)
        console_print_at(KEY_BAR_ROW, 18, app.colour(ColourRole::KeyBarAccent) + COLOUR_REVERSE, "R:10/e");
    console_locate(KEEP, KEEP, 0);
    drawBarClock();
    clock_enable();
}
