#include "analysis/run_calculation.h"

#include <string>

#include "analysis/calculation.h"
#include "console/show_busy.h"
#include "document/model/app_state.h"
#include "document/model/document.h"

void runCalculation() {
    std::string message = "計  算  中";
    ShowBusy(message, app.colour(ColourRole::Busy));
    calculateOwed(doc, app);
}
