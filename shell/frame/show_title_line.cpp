#include "shell/frame/show_title_line.h"

#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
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
