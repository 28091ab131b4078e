#pragma once
// A front end for the toolkit's tests. It hands the routine one scripted key
// at a time, and only when the routine waits for one, so every snapshot
// shows the screen exactly as the user saw it before pressing that key.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/platform.h"
#include "support/recording_machine.h"

namespace harness {

// The bytes shown from (row, col) over count columns; a second half read
// back from the screen adds nothing, its first half brought both bytes.
inline std::string screenText(int row, int col, int count) {
    std::string text;
    for (int c = col; c < col + count; ++c) {
        const int code = console_char_at(row, c);
        if (code < 0) continue;
        if (code > 255) text += static_cast<char>((code >> 8) & 0xFF);
        text += static_cast<char>(code & 0xFF);
    }
    return text;
}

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
class ConsoleTest : public ::testing::Test {
protected:
    ScriptedFrontEnd frontEnd;

    void SetUp() override {
        machine_reset();
        machine_set_front_end(&frontEnd);
    }
    void TearDown() override {
        machine_set_front_end(nullptr);
        machine_reset();
    }
    void script(std::initializer_list<Key> keys) { frontEnd.keys.insert(frontEnd.keys.end(), keys); }
};

}  // namespace harness
