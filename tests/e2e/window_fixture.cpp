// A small program for the window's end-to-end test: it draws text over
// graphics, then writes down every key it receives until ESC, so the same
// keys typed into the window and given to the headless front end must leave
// the same picture.

#include <cstdio>
#include <string>

#include "platform/entry/platform_main.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace {
constexpr int FIRST_ECHO_ROW = 8;

void draw_scene() {
    gfx_palette(9, 0x5A3);
    gfx_line(0, 0, 639, 399, 2);
    gfx_line(0, 399, 639, 0, 4, LineKind::Line, 0xF0F0);
    gfx_line(20, 300, 260, 380, 9, LineKind::FilledBox);
    gfx_line(300, 290, 620, 390, 6, LineKind::Box);
    gfx_circle(460, 340, 40, 5);
    console_locate(1, 1, 0);
    console_color(7 + 8);
    console_print("ヴェルナⅡ  窓の試験                                                            ");
    console_locate(3, 3);
    console_color(6);
    console_print("┌──────┐ ﾃｽﾄ ");
    console_color(2 + 8);
    console_print("反転");
    console_color(5);
    console_print(" 0123456789 ABC abc !\"#$%&'()");
    console_locate(5, 3);
    console_color(7);
    console_print("keys:");
}

// Special keys are written as their key numbers, control keys with ^.
std::string echo_of(const Key& key) {
    if (key.size() == 2 && key[0] == '\0') {
        return "<" + std::to_string(static_cast<unsigned char>(key[1])) + ">";
    }
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 0x20) {
        return std::string("^") + static_cast<char>(key[0] + 0x40);
    }
    return key;
}

void echo_keys() {
    int row = FIRST_ECHO_ROW;
    int col = 1;
    for (;;) {
        // The cursor stands where the next key will be written.
        console_locate(row, col, 1, 12, 15);
        const Key key = key_wait();
        if (key == "\x1b") {
            program_end(0);
        }
        const std::string text = echo_of(key);
        if (col + static_cast<int>(text.size()) > CONSOLE_COLUMNS) {
            row = row >= 22 ? FIRST_ECHO_ROW : row + 1;
            col = 1;
        }
        console_locate(row, col, 0);
        console_color(row % 2 == 0 ? 7 : 3);
        console_print(text);
        col += static_cast<int>(text.size());
    }
}

void fixture_program() {
    draw_scene();
    echo_keys();
}
}  // namespace

int main(int argc, char** argv) {
    return platform_main(argc, argv, &fixture_program);
}
