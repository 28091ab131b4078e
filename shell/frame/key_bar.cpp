#include "shell/frame/key_bar.h"

#include <string>

#include "platform/text_screen.h"
#include "shell/frame/show_clock.h"

void drawBarClock() {
    ShowClock();
}

void drawKeyBoxes(int colour, const KeyLabels& labels) {
    static constexpr std::array<int, 10> LABEL_COLUMNS = {4, 11, 18, 25, 32, 45, 52, 59, 66, 73};
    console_print_at(KEY_BAR_ROW, 3, colour, "[");
    console_print_at(KEY_BAR_ROW, 10, colour, "[");
    console_print_at(KEY_BAR_ROW, 31, colour, "[");
    console_print_at(KEY_BAR_ROW, 51, colour, "]");
    console_print_at(KEY_BAR_ROW, 58, colour, "]");
    for (std::size_t k = 0; k < labels.size(); ++k) {
        console_print_at(KEY_BAR_ROW, LABEL_COLUMNS[k], colour + COLOUR_REVERSE, labels[k]);
    }
}
