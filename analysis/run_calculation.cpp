#include "analysis/run_calculation.h"

#include <string>

#include "analysis/calculation.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"

void runCalculation() {
    ShowBusy("計  算  中", app.colour(ColourRole::Busy));
    calculateOwed(doc, app);
}
