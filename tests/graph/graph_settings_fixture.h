#pragma once
// A machine for the tests of the graph settings form: keys go over one by one
// whenever the form waits, and at each hand-over the test keeps the screen,
// the cursor and the palette as the user saw them.

#include <gtest/gtest.h>

#include <array>
#include <deque>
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
        for (int i = 0; i < 16; ++i) v.palette[i] = gfx_palette_value(i);
        return v;
    }

protected:
    FormView waitView() const override { return view(); }
    FormView sleepView() const override { return view(); }
};

inline Key fkey(KeyNumber number) {
    return special_key(number);
}

inline const Key ENTER = "\r";
inline const Key ESC = "\x1b";
inline const Key TAB = "\t";
inline const Key UP = special_key(KeyNumber::Up);
inline const Key DOWN = special_key(KeyNumber::Down);
inline const Key LEFT = special_key(KeyNumber::Left);
inline const Key RIGHT = special_key(KeyNumber::Right);
inline const Key F1 = special_key(KeyNumber::F1);
inline const Key F2 = special_key(KeyNumber::F2);
inline const Key F5 = special_key(KeyNumber::F5);

// A document with two series whose axes pass the checks.
class GraphSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine_set_front_end(&machine);
        machine_reset();
        app = AppState{};
        doc = Document{};
        InstallScheme(1);
        doc.seriesCount = 2;
        doc.axes[0] = Axis{0.0f, 10.0f, 1.0f, 2.0f, 0, 2};
        doc.axes[1] = Axis{0.0f, 100.0f, 10.0f, 20.0f, 0, 2};
        doc.axes[2] = doc.axes[1];
        doc.graphTexts[0] = "Growth";
        doc.seriesStats[0] = SeriesStats{-1.5f, 40.0f, 0.0f, 0.0f, 0.0f, 9.0f};
    }
    void TearDown() override {
        machine_set_front_end(nullptr);
        machine_reset();
    }
    // Special keys go as they are; a text of one-byte characters goes as one
    // key for each of them.
    void type(std::initializer_list<Key> keys) {
        for (const Key& key : keys) {
            if (key.size() == 2 && key[0] == '\0') {
                machine.keys.push_back(key);
                continue;
            }
            for (const char c : key) machine.keys.push_back(Key(1, c));
        }
    }
    // Runs the form; false when the keys ran out before it was left.
    bool runForm() {
        try {
            GraphSettingsDialog();
            return true;
        } catch (const ScriptEnded&) {
            return false;
        }
    }

    FormMachine machine;
};
