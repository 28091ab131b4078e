#include "shell/frame/key_bar.h"

#include <string>

#include "platform/text_screen.h"
#include "shell/frame/show_clock.h"

void writeAt(int row, int column, int colour, std::string_view text) {
    console_locate(row, column);
    console_color(colour);
    console_print(text);
}

void clearKeyBarLine() {
    writeAt(KEY_BAR_ROW, 1, 1, std::string(CONSOLE_COLUMNS, ' '));
}

void drawBarClock() {
    ShowClock();
}
