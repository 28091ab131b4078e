#pragma once
// A machine for the shell's tests: keys are handed to the program one by one
// whenever it waits, and at each hand-over the test keeps what the program
// was showing, so questions and bars can be checked while they wait.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "support/screen_text.h"

// The bytes of a text row as the program wrote them, trailing blanks removed.
inline std::string rowText(int row) {
    return screenRowTrimmed(row);
}

inline std::array<int, 16> currentPalette() {
    std::array<int, 16> palette{};
    for (int i = 0; i < 16; ++i) palette[i] = gfx_palette_value(i);
    return palette;
}

// What the screen showed when the program asked for a key or slept.
struct WaitView {
    std::string line25;
    std::array<int, CONSOLE_COLUMNS> line25Colours{};
    std::array<int, 16> palette{};
    std::array<int16_t, 16> colourAttr{};
    CursorState cursor;
};

class ScriptedMachine : public FrontEnd {
public:
    void pump(WaitKind kind, int64_t deadline_seconds) override {
        if (kind == WaitKind::Sleep) {
            sleeps.push_back(view());
            now = deadline_seconds;
            return;
        }
        if (key_waiting()) return;
        if (keys.empty()) {
            if (kind == WaitKind::Key) throw ScriptEnded{};
            return;
        }
        waits.push_back(view());
        key_push(keys.front());
        keys.pop_front();
    }
    int64_t now_seconds() override { return now; }
    void on_beep() override { ++beeps; }

    static WaitView view() {
        WaitView v;
        v.line25 = rowText(25);
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) v.line25Colours[col - 1] = console_color_at(25, col);
        v.palette = currentPalette();
        v.colourAttr = app.colourAttr;
        v.cursor = console_cursor();
        return v;
    }

    std::deque<Key> keys;
    std::vector<WaitView> waits;   // one for each key handed over
    std::vector<WaitView> sleeps;  // one for each sleep
    int beeps = 0;
    int64_t now = 1700000000;
};

// Every test starts on a machine just switched on, with the records of a
// fresh run.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine_set_front_end(&machine);
        machine_reset();
        app = AppState{};
        doc = Document{};
    }
    void TearDown() override {
        machine_set_front_end(nullptr);
        machine_reset();
    }
    void type(std::initializer_list<Key> keys) { machine.keys.insert(machine.keys.end(), keys); }

    ScriptedMachine machine;
};

inline Key fkey(KeyNumber number) {
    return special_key(number);
}
