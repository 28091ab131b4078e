#include "analysis/run_calculation.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "files/file_browser_actions.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/screen_frame.h"

namespace {

int16_t modeAfterLoad(const BrowserSession& session) {
    if (session.requestedMode != ModeLoadDraw) return ModeUpdate;
    if (app.recalcFlags != 0) runCalculation();
    return ModeDraw;
}

// The plot keeps its picture on the second page, from where the graph comes
// back as it was before the list covered it.
int16_t backToGraph() {
    console_text_window(-1, -1);
    console_clear(ClearKind::TextWindow);
    gfx_copy_page(1, 0);
    ShowTitleLine(ModeGraphSettings, 0);
    return CommandBar();
}

int16_t backToInitialMenu() {
    console_clear(ClearKind::TextAndGraphics);
    ShowTitleLine(ModeInitialMenu, 0);
    return InitialMenu();
}

int16_t modeAfterGivingUp() {
    switch (app.currentMode) {
        case ModeInitialMenu:
            return backToInitialMenu();
        case ModeGraphSettings:
            return backToGraph();
        case ModeNew:
            return ModeUpdate;
        // A load whose screen has not opened yet: its document is shown on
        // the data sheet, rather than the browser opening again.
        case ModeLoad:
            return ModeUpdate;
        default:
            return app.currentMode;
    }
}

}  // namespace

void finishBrowser(BrowserSession& session) {
    app.listColumns = static_cast<int16_t>(session.view.columns);
    if (!session.loaded) app.fileName = session.startFileName;
    app.nextMode = session.loaded ? modeAfterLoad(session) : modeAfterGivingUp();
}
