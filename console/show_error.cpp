#include "console/show_error.h"

#include <string>

#include "console/message_line.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {
constexpr int ERROR_SHOWN_SECONDS = 2;
}

void ShowError(std::string_view message, int16_t colour) {
    console_locate(MESSAGE_LINE_ROW, 1, 0);
    console_color(colour + COLOUR_REVERSE);
    console_print(centredMessageLine(message));
    beep();
    beep();
    sleep_seconds(ERROR_SHOWN_SECONDS);
    key_poll();
    clearMessageLine(0);
}
