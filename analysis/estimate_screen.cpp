#include "analysis/estimate_screen.h"

#include "analysis/estimate_screen_session.h"
#include "analysis/estimate_screen_view.h"
#include "console/edit_field.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/mode_codes.h"
#include "platform/text_screen.h"
#include "shell/frame/screen_frame.h"

namespace {

void enterScreen(EstimateSession& s) {
    s.active = activeSeries(doc);
    app.currentMode = ModeEstimates;
    drawEstimateLayout();
    drawFormulaArea(s);
    ShowEditKeyBar();
    s.inputText.clear();
}

void editInput(EstimateSession& s) {
    console_text_window(-1, -1);
    console_locate(s.inputLine, 1);
    s.inputText = EditField(s.inputText, ESTIMATE_X_WIDTH, s.exitKey, 0, s.insertMode,
                            app.colour(ColourRole::Text), app.colour(ColourRole::TitleLine), true);
}

}  // namespace

void EstimateScreen(PrintSettings& printSettings, const SheetServices& services) {
    EstimateSession session{printSettings, services};
    enterScreen(session);
    for (;;) {
        editInput(session);
        if (actOnEstimateKey(session) == EstimateStep::Leave) return;
    }
}
