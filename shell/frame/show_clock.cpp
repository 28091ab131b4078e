#include "shell/frame/show_clock.h"

#include <string>

#include "document/model/app_state.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "shell/frame/key_bar.h"

namespace {
constexpr int CLOCK_ROW = KEY_BAR_ROW;
constexpr int CLOCK_COLUMN = 39;

// Where the editing screen's cursor stood when the clock fired; only the
// clock uses these.
int g_editCursorColumn = 1;
int g_editCursorRow = 1;

void drawClock() {
    const std::string time = system_time_text();  // "HH:MM:SS"
    const int colour = app.colour(ColourRole::KeyBar);
    console_print_at(CLOCK_ROW, CLOCK_COLUMN, colour, time.substr(0, 2));
    console_color(colour + COLOUR_BLINK);
    console_print(":");
    console_color(colour);
    console_print(time.substr(3, 2));
}
}  // namespace

void ShowClock() {
    drawClock();
}

void ShowClockKeepCursor() {
    g_editCursorColumn = console_cursor_col();
    g_editCursorRow = console_cursor_row();
    console_locate(CLOCK_ROW, CLOCK_COLUMN, 0);
    drawClock();
    console_color(app.colour(ColourRole::Text));
    console_locate(g_editCursorRow, g_editCursorColumn, 1);
}
