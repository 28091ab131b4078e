#include "analysis/data_sheet.h"
#include "document/model/app_state.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace {

std::string line25() {
    std::string text;
    for (int c = 1; c <= 80; ++c) {
        const int code = console_char_at(25, c);
        if (code < 0) continue;
        if (code > 255) text += static_cast<char>((code >> 8) & 0xFF);
        text += static_cast<char>(code & 0xFF);
    }
    return text;
}

TEST(RunCalculation, ShowsTheBusyMessageAndWorksOffTheRunsDocument) {
    machine_reset();
    doc = Document{};
    app = AppState{};
    app.colour(ColourRole::Busy) = 6;
    fillColumns(doc, {{1, 2, 3}, {2, 4, 6}});
    app.recalcFlags = RECALC_ALL;
    runCalculation();
    EXPECT_NE(line25().find("---  計  算  中  ---"), std::string::npos);
    EXPECT_EQ(console_color_at(25, 30), 6 + 16);  // blinking
    EXPECT_EQ(app.recalcFlags, 0);
    EXPECT_NEAR(doc.coefB[1][1], 2.0, 1e-12);
    doc = Document{};
    app = AppState{};
    machine_reset();
}

}  // namespace
