#pragma once
// A machine for the tests of the data sheet and its dialog: keys are handed
// over one by one whenever the program waits, and at each hand-over the test
// keeps the screen and the records as the user saw them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/data_sheet.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/mode_codes.h"
#include "document/model/print_settings.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "shell/colour_schemes.h"
#include "support/recording_machine.h"
#include "support/screen_test.h"
#include "support/screen_text.h"

// A text row in the program's bytes, trailing blanks removed.
inline std::string screenRow(int row) {
    return screenRowTrimmed(row);
}

struct SheetView {
    std::array<std::string, CONSOLE_MAX_LINES + 1> rows;  // 1 to 25
    CursorState cursor;
    int16_t rowCount = 0;
    int beepsBefore = 0;
};

class SheetMachine : public RecordingMachine<SheetView> {
public:
    SheetView view() const {
        SheetView v;
        for (int row = 1; row <= CONSOLE_MAX_LINES; ++row) v.rows[row] = screenRow(row);
        v.cursor = console_cursor();
        v.rowCount = doc.rowCount;
        v.beepsBefore = beeps;
        return v;
    }

protected:
    SheetView waitView() const override { return view(); }
    SheetView sleepView() const override { return view(); }
};

class SheetTest : public ScreenTest<SheetMachine, KeyTyping::ByCharacter> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        InstallScheme(1);
        app.currentMode = ModeUpdate;
    }
    // Runs the sheet; true when it returned, false when the keys ran out.
    bool runSheet(const SheetServices& services = {}) {
        return runs([&] { DataSheet(printSettings, services); });
    }
    // A table of rows of (X, Y1, ...) in storage order.
    static void setTable(const std::vector<std::vector<float>>& rows) {
        resizeTable(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) doc.dataTable[r + 1][c] = rows[r][c];
        }
    }

    PrintSettings printSettings;
};
