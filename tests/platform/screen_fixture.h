#pragma once
// A blank 25-line screen over black graphics with a known palette entry.

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

class BlankScreenTest : public ::testing::Test {
protected:
    BlankScreenTest() {
        machine_reset();
        console_width(80, 25);
        console_clear(ClearKind::TextAndGraphics);
        gfx_clear_all();
        console_locate(1, 1, 0, 0, 15);
        console_color(7);
    }
    ~BlankScreenTest() override { machine_reset(); }

    static void print_at(int row, int col, int colour, std::string_view text) {
        console_locate(row, col);
        console_color(colour);
        console_print(text);
    }
};
