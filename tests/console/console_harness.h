#pragma once
// A front end for the toolkit's tests. It hands the routine one scripted key
// at a time, and only when the routine waits for one, so every snapshot
// shows the screen exactly as the user saw it before pressing that key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/platform.h"
#include "support/recording_machine.h"
#include "support/screen_test.h"
#include "support/screen_text.h"

namespace harness {

struct Snapshot {
    CursorState cursor;
    std::string line;  // the row of the cursor, all 80 columns
    int colourAtCursor = 0;
    std::string indicator;  // line 1, columns 74 to 80
};

class ScriptedFrontEnd : public RecordingMachine<Snapshot> {
public:
    ScriptedFrontEnd() : RecordingMachine(KeyHandOver::AtWaits, 1000) {}

protected:
    Snapshot waitView() const override { return snap(); }
    Snapshot sleepView() const override { return snap(); }

private:
    static Snapshot snap() {
        Snapshot s;
        s.cursor = console_cursor();
        s.line = screenText(s.cursor.row, 1, CONSOLE_COLUMNS);
        s.colourAtCursor = console_color_at(s.cursor.row, std::min(s.cursor.col, CONSOLE_COLUMNS));
        s.indicator = screenText(1, 74, 7);
        return s;
    }
};

// Every test starts on a fresh machine with this front end attached.
using ConsoleTest = ScreenTest<ScriptedFrontEnd>;

}  // namespace harness
