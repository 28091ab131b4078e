#include "analysis/data_sheet_session.h"
#include "analysis/run_calculation.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/mode_codes.h"
#include "shell/frame/screen_frame.h"

namespace {

// The calculation needs two rows with an X and a Y. Without them only a
// load may go on, since the loaded file replaces the table anyway.
bool workOffCalculation() {
    if (app.recalcFlags == 0) return true;
    const int usable = usableRowCount(doc);
    doc.pointCount[0] = static_cast<int16_t>(usable);
    if (usable >= 2) {
        runCalculation();
        return true;
    }
    if (app.nextMode == ModeLoad || app.nextMode == ModeLoadDraw) {
        app.unsavedChanges = 0;
        return true;
    }
    ShowError("データ 数 不 足 ....", app.colour(ColourRole::Message));
    ShowEditKeyBar();
    app.cancelled = -1;
    return false;
}

}  // namespace

bool leaveSheet(SheetSession& s) {
    writeBackSheet(s.copy, doc);
    app.cancelled = 0;
    if (!workOffCalculation()) return false;
    if (app.nextMode != ModeGraphSettings) return true;
    if (s.services.graphSettingsDialog != nullptr) {
        s.services.graphSettingsDialog();
    } else {
        app.cancelled = -1;
    }
    if (app.cancelled == 0) {
        app.nextMode = ModeDraw;
        return true;
    }
    ShowEditKeyBar();
    return false;
}
