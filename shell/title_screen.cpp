#include "shell/title_screen.h"

#include <array>

#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "shell/colour_schemes.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/command_keys.h"
#include "shell/frame/screen_frame.h"

namespace {
constexpr std::array<const char*, TITLE_MENU_ITEMS> MENU_TEXTS = {" 新規入力 ", " ﾌｧｲﾙ読込 ", "  終　了  "};
constexpr int ITEM_COLOUR = 7;
constexpr int SELECTED_COLOUR = 15;
constexpr char ENTER = 13;

void setTitlePalette(int scheme) {
    const TitlePaletteRow& row = titlePaletteRow(scheme);
    for (int i = 0; i < TITLE_PALETTE_COUNT; ++i) gfx_palette(i + 1, row.entries[i]);
}

void darkenTitlePalette() {
    for (int i = 1; i <= TITLE_PALETTE_COUNT; ++i) gfx_palette(i, 0x000);
}

void drawPictures() {
    const LogoFigure logo = readLogoFigure(LOGO_FIGURE_DATA);
    gfx_line(80, 20, 559, 323, 9, LineKind::FilledBox);
    drawLogo(logo, 1);
    // The ring's hole is closed off from the panel, so it gets the face colour here.
    gfx_paint(LOGO_HOLE_X, LOGO_HOLE_Y, 3, 1);
    gfx_view_reset();
    drawBevelledPanel(80, 20, 559, 323, 1, 2, 3);
    drawBevelledPanel(80, 325, 559, 375, 4, 5, 6);
    drawLogo(logo, -1);
    gfx_view_reset();
}

void drawTexts() {
    console_clear(ClearKind::TextWindow);
    console_width(80, 20);
    console_text_window(-1, -1);
    console_locate(10, 37, 0);
    console_color(ITEM_COLOUR);
    console_print("Ver 1.05");
    for (int item = 1; item <= TITLE_MENU_ITEMS; ++item) {
        console_print_at(TITLE_MENU_ROW, titleMenuColumn(item), ITEM_COLOUR, MENU_TEXTS[item - 1]);
        drawMenuButton(item);
    }
}

void writeItem(int item, int colour) {
    console_print_at(TITLE_MENU_ROW, titleMenuColumn(item), colour, MENU_TEXTS[item - 1]);
}

bool isKey(const Key& key, KeyNumber number) {
    return is_special_key(key, number);
}
}  // namespace

int16_t TitleScreen() {
    darkenTitlePalette();
    drawPictures();
    drawTexts();
    setTitlePalette(app.colourScheme);
    int item = 1;
    for (;;) {
        writeItem(item, SELECTED_COLOUR);
        const Key key = upperKey(key_wait());
        if (isKey(key, KeyNumber::Right) || isKey(key, KeyNumber::Left)) {
            writeItem(item, ITEM_COLOUR);
            item = isKey(key, KeyNumber::Right) ? item % TITLE_MENU_ITEMS + 1
                                                : (item + 1) % TITLE_MENU_ITEMS + 1;
        } else if (key == std::string(1, ENTER)) {
            if (item == 1) return ModeNew;
            if (item == 2) return ModeLoad;
            endProgram();
        } else if (app.colourScheme != 0) {
            // Any other key tries the next scheme, so the user sees it at once.
            app.colourScheme = nextTitleScheme(app.colourScheme);
            setTitlePalette(app.colourScheme);
        }
    }
}
