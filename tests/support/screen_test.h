#pragma once
// What every in-process test of a screen sets up: a machine just switched on
// with the test's recording machine attached, a fresh document and program
// state, and the keys a user would type. The fixtures of the folders add
// only their drives, colours and documents.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "support/keys.h"

// The sixteen palette entries as the screen shows them now.
inline std::array<int, 16> currentPalette() {
    std::array<int, 16> palette{};
    for (int i = 0; i < 16; ++i) palette[i] = gfx_palette_value(i);
    return palette;
}

enum class KeyTyping {
    WholeKeys,    // every key given is handed over as it is
    ByCharacter,  // a text of one-byte characters goes as one key each
};

template <typename Machine, KeyTyping typing = KeyTyping::WholeKeys>
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Table tests start each case afresh by calling SetUp again.
        machine.clear();
        machine_set_front_end(&machine);
        machine_reset();
        app = AppState{};
        doc = Document{};
    }
    void TearDown() override {
        machine_set_front_end(nullptr);
        machine_reset();
        // Tests outside these fixtures find the program as it starts.
        app = AppState{};
        doc = Document{};
    }

    void type(std::initializer_list<Key> keys) { type(std::vector<Key>(keys)); }
    void type(const std::vector<Key>& keys) {
        for (const Key& key : keys) {
            if (typing == KeyTyping::WholeKeys || (key.size() == 2 && key[0] == '\0')) {
                machine.keys.push_back(key);
                continue;
            }
            for (const char c : key) machine.keys.push_back(Key(1, c));
        }
    }

    // Runs a screen; true when it returned, false when the keys ran out
    // before it was left.
    template <typename Screen>
    bool runs(Screen&& screen) {
        try {
            screen();
            return true;
        } catch (const ScriptEnded&) {
            return false;
        }
    }

    Machine machine;
};
