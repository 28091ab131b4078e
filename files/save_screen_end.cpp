#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "files/save_screen_checks.h"
#include "files/save_screen_session.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/screen_frame.h"

namespace {

// The plot keeps its picture on the second page, from where the graph comes
// back as it was before the list covered it.
int16_t backToGraph() {
    console_text_window(-1, -1);
    console_clear(ClearKind::TextWindow);
    gfx_copy_page(1, 0);
    ShowTitleLine(ModeGraphSettings, 0);
    return CommandBar();
}

}  // namespace

void finishSave(const SaveSession& session) {
    app.fileMask = session.previousMask;
    const SaveEnd end = saveEnd(session.requestMode, session.saved, app.currentMode);
    switch (end.followUp) {
        case SaveFollowUp::NewDocument:
        case SaveFollowUp::ClearData:
            app.nextMode = end.nextMode;
            return;
        case SaveFollowUp::EndProgram:
            endProgram();
        case SaveFollowUp::BackToGraph:
            app.nextMode = backToGraph();
            return;
        case SaveFollowUp::BackToScreen:
            app.nextMode = end.nextMode;
            // The screen that asked opens again as it was. Were the results
            // screen still the active one, the main loop would take its
            // return for the key that switches the logarithms.
            app.currentMode = ModeSave;
            return;
        case SaveFollowUp::LeftToCaller:
            return;
    }
}
