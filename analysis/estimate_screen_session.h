#pragma once
// What one visit of the estimate screen works on; shared by the files of the
// screen only.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/data_sheet_services.h"
#include "analysis/estimate_screen_values.h"
#include "analysis/sheet_clipboard.h"
#include "platform/keyboard.h"

struct PrintSettings;

struct EstimateSession {
    EstimateSession(PrintSettings& settings, const SheetServices& routines)
        : printSettings(settings), services(routines) {}

    PrintSettings& printSettings;
    const SheetServices& services;
    std::string active;  // digits of the series in use
    int inputLine = ESTIMATE_FIRST_LINE;
    std::string inputText;
    int16_t insertMode = 0;  // one mode for the whole visit
    Key exitKey;
    std::vector<EstimateRow> estimates;  // of this visit, for the clipboard
};

enum class EstimateStep { Stay, Leave };

// Acts on the key that ended the edit of the typed X.
EstimateStep actOnEstimateKey(EstimateSession& session);

// The estimates of every series in use at the typed X, on the input line;
// the line then moves on, or the area scrolls.
void computeEstimates(EstimateSession& session);
