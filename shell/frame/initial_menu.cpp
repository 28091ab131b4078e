#include "shell/frame/initial_menu.h"

#include "document/model/app_state.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "shell/frame/command_keys.h"
#include "shell/frame/end_program.h"
#include "shell/frame/key_bar.h"
#include "shell/frame/show_clock.h"

namespace {
void drawInitialMenu() {
    const int c = app.colour(ColourRole::KeyBar);
    console_text_window(24, 25);
    console_clear(ClearKind::TextWindow);
    console_print_at(KEY_BAR_ROW, 4, c + COLOUR_REVERSE, "N:新規");
    for (int column : {11, 18, 25, 32}) console_print_at(KEY_BAR_ROW, column, c + COLOUR_REVERSE, "      ");
    console_print_at(KEY_BAR_ROW, 45, c + COLOUR_REVERSE, "L:読込");
    for (int column : {52, 59, 66, 73}) console_print_at(KEY_BAR_ROW, column, c + COLOUR_REVERSE, "      ");
    console_print_at(KEY_BAR_ROW, 51, c, "]");
}
}  // namespace

int16_t InitialMenu() {
    drawInitialMenu();
    console_locate(KEEP, KEEP, 0);
    drawBarClock();
    clock_every_minute(&ShowClock);
    clock_enable();
    key_clear_queue();
    MenuKey menu;
    while (menu.action != MenuAction::Accept) {
        menu = initialMenuKey(key_wait());
        if (menu.action == MenuAction::Quit) endProgram();
    }
    clock_disable();
    return menu.mode;
}
