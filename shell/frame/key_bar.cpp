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

void drawKeyBoxes(int colour, const KeyLabels& labels) {
    static constexpr std::array<int, 10> LABEL_COLUMNS = {4, 11, 18, 25, 32, 45, 52, 59, 66, 73};
    writeAt(KEY_BAR_ROW, 3, colour, "[");
    writeAt(KEY_BAR_ROW, 10, colour, "[");
    writeAt(KEY_BAR_ROW, 31, colour, "[");
    writeAt(KEY_BAR_ROW, 51, colour, "]");
    writeAt(KEY_BAR_ROW, 58, colour, "]");
    for (std::size_t k = 0; k < labels.size(); ++k) {
        writeAt(KEY_BAR_ROW, LABEL_COLUMNS[k], colour + REVERSE, labels[k]);
    }
}
