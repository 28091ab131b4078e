#include "analysis/run_calculation.h"

#include <string>

#include "analysis/calculation.h"
#include "console/show_busy.h"
#include "document/model/app_state.h"
#include "document/model/document.h"

void runCalculation() {
    std::string message = "計  算  中";
    ShowBusy(message, app.colourAttr[4]);
    calculateOwed(doc, app);
}
