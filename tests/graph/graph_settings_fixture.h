#pragma once
// A machine for the tests of the graph settings form: keys go over one by one
// whenever the form waits, and at each hand-over the test keeps the screen,
// the cursor and the palette as the user saw them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "graph/graph_settings_dialog.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "shell/colour_schemes.h"
#include "support/recording_machine.h"
#include "support/screen_test.h"
#include "support/screen_text.h"

// A text row in the program's bytes, all 80 columns.
inline std::string formRow(int row) {
    return screenRowBytes(row);
}

struct FormView {
    std::array<std::string, CONSOLE_MAX_LINES + 1> rows;  // 1 to 25
    CursorState cursor;
    int beepsBefore = 0;
    std::array<int, 16> palette{};
};

class FormMachine : public RecordingMachine<FormView> {
public:
    FormView view() const {
        FormView v;
        for (int row = 1; row <= CONSOLE_MAX_LINES; ++row) v.rows[row] = formRow(row);
        v.cursor = console_cursor();
        v.beepsBefore = beeps;
        v.palette = currentPalette();
        return v;
    }

protected:
    FormView waitView() const override { return view(); }
    FormView sleepView() const override { return view(); }
};

// A document with two series whose axes pass the checks.
class GraphSettingsTest : public ScreenTest<FormMachine, KeyTyping::ByCharacter> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        InstallScheme(1);
        doc.seriesCount = 2;
        doc.axes[0] = Axis{0.0f, 10.0f, 1.0f, 2.0f, 0, 2};
        doc.axes[1] = Axis{0.0f, 100.0f, 10.0f, 20.0f, 0, 2};
        doc.axes[2] = doc.axes[1];
        doc.graphTexts[0] = "Growth";
        doc.seriesStats[0] = SeriesStats{-1.5f, 40.0f, 0.0f, 0.0f, 0.0f, 9.0f};
    }
    // Runs the form; false when the keys ran out before it was left.
    bool runForm() {
        return runs([] { GraphSettingsDialog(); });
    }
};
