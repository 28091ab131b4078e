#include "shell/frame/command_bar.h"

#include <string>

#include "console/edit_file_name.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "shell/frame/bar_questions.h"
#include "shell/frame/command_bar_view.h"
#include "shell/frame/command_keys.h"
#include "shell/frame/graph_view_toggles.h"
#include "shell/frame/key_bar.h"
#include "shell/frame/key_letters.h"
#include "shell/frame/show_clock.h"

namespace {
constexpr int FILE_NAME_ROW = 1;
constexpr int FILE_NAME_COLUMN = 30;
constexpr char ENTER = 13;
constexpr char ESC = 27;

bool graphOnScreen() {
    return app.currentMode == ModeGraphSettings;
}

void renameDocument() {
    clock_disable();
    clearMessageLine(7);
    Key exitKey;
    do {
        EditFileName(FILE_NAME_COLUMN, FILE_NAME_ROW, app.colour(ColourRole::FileName), exitKey);
    } while (exitKey != std::string(1, ENTER) && exitKey != std::string(1, ESC));
    drawCommandBar();
}

// The mode a key asks for, or 0 while the bar keeps waiting.
int16_t actOnKey(const BarKey& bar, GraphView& view) {
    switch (bar.action) {
        case BarAction::Accept:
            return bar.mode;
        case BarAction::AskBeforeNew:
            return app.unsavedChanges == 0 ? bar.mode : askBeforeNew(bar.mode, bar.saveMode);
        case BarAction::Quit:
            return askQuit();
        case BarAction::EditFileName:
            if (!graphOnScreen()) renameDocument();
            return 0;
        case BarAction::PaperView:
            if (graphOnScreen()) setPaperView(view, !view.paperView, true);
            return 0;
        case BarAction::FullView:
            if (graphOnScreen()) runFullView(view);
            return 0;
        case BarAction::Ignore:
            return 0;
    }
    return 0;
}
}  // namespace

int16_t CommandBar() {
    GraphView view;
    console_text_window(-1, -1);
    setFullViewColour(view);
    clock_every_minute(&ShowClock);
    drawCommandBar();
    key_clear_queue();
    for (;;) {
        const int16_t mode = actOnKey(commandBarKey(key_wait()), view);
        if (mode == 0) continue;
        // Whatever the command, the screens behind it expect the normal colours.
        setPaperView(view, false, true);
        clock_disable();
        return mode;
    }
}
