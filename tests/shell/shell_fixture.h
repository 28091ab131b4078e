#pragma once
// A machine for the shell's tests: keys are handed to the program one by one
// whenever it waits, and at each hand-over the test keeps what the program
// was showing, so questions and bars can be checked while they wait.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "support/recording_machine.h"
#include "support/screen_test.h"
#include "support/screen_text.h"

// The bytes of a text row as the program wrote them, trailing blanks removed.
inline std::string rowText(int row) {
    return screenRowTrimmed(row);
}

// What the screen showed when the program asked for a key or slept.
struct WaitView {
    std::string line25;
    std::array<int, CONSOLE_COLUMNS> line25Colours{};
    std::array<int, 16> palette{};
    std::array<int16_t, 16> colourAttr{};
    CursorState cursor;
};

// Keys also go over at a poll, as to a typist ahead of the program.
class ScriptedMachine : public RecordingMachine<WaitView> {
public:
    ScriptedMachine() : RecordingMachine(KeyHandOver::AtPolls) {}

    static WaitView view() {
        WaitView v;
        v.line25 = rowText(25);
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) v.line25Colours[col - 1] = console_color_at(25, col);
        v.palette = currentPalette();
        v.colourAttr = app.colourAttr;
        v.cursor = console_cursor();
        return v;
    }

protected:
    WaitView waitView() const override { return view(); }
    WaitView sleepView() const override { return view(); }
};

// Every test starts on a machine just switched on, with the records of a
// fresh run.
class ShellTest : public ScreenTest<ScriptedMachine> {};
