#include "console/show_busy.h"

#include "console/message_line.h"
#include "platform/text_screen.h"

void ShowBusy(std::string& message, int16_t colour) {
    message = "---  " + message + "  ---";
    console_locate(MESSAGE_LINE_ROW, 1, 0);
    console_color(colour + COLOUR_BLINK);
    console_print(centredMessageLine(message));
}
