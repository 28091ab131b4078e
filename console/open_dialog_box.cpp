#include "console/open_dialog_box.h"

#include "document/model/app_state.h"
#include "platform/text_screen.h"

namespace {

void saveRegion(int top, int left, SavedRegion& saved) {
    for (int i = 0; i <= saved.rowBound(); ++i) {
        for (int j = 0; j <= saved.colBound(); ++j) {
            SavedCell& cell = saved.at(i, j);
            cell.code = console_char_at(top + i, left + j);
            cell.colour = static_cast<int16_t>(console_color_at(top + i, left + j));
        }
    }
}

void writeSpaceAt(int row, int col, int colour) {
    console_print_at(row, col, colour, " ");
}

// A two-byte character cut by an edge of the region is removed whole; its
// half outside the region would otherwise be left on the screen alone.
void clearRow(int top, int left, int i, const SavedRegion& saved, int colour) {
    const SavedCell& first = saved.at(i, 0);
    const SavedCell& last = saved.at(i, saved.colBound());
    if (first.code < 0) writeSpaceAt(top + i, left - 1, first.colour);
    if (last.code > 255) writeSpaceAt(top + i, left + saved.colBound() + 1, last.colour);
    console_print_at(top + i, left, colour, std::string(static_cast<size_t>(saved.colBound() + 1), ' '));
}

void drawDialog(int top, int left, int lines, int width, std::span<const std::string> boxText,
                const DialogColours& colours) {
    for (int k = 1; k <= lines; ++k) {
        console_locate(top + k - 1, left);
        console_color(colours.face + COLOUR_REVERSE);
        if (static_cast<size_t>(k) <= boxText.size()) console_print(boxText[static_cast<size_t>(k - 1)]);
        if (k > 1) {
            console_color(colours.shadow + COLOUR_REVERSE);
            console_print(" ");
        }
    }
    console_locate(top + lines, left + 1);
    console_print(std::string(static_cast<size_t>(width), ' '));
}

}  // namespace

void openDialogBoxColoured(int top, int left, int lines, int width, std::span<const std::string> boxText,
                           SavedRegion& saved, const DialogColours& colours) {
    console_text_window(-1, -1);
    saveRegion(top, left, saved);
    for (int i = 0; i <= saved.rowBound(); ++i) {
        clearRow(top, left, i, saved, i == 0 ? colours.first_row_clear : 0);
    }
    drawDialog(top, left, lines, width, boxText, colours);
}

void OpenDialogBox(int top, int left, int lines, int width, std::span<const std::string> boxText,
                   SavedRegion& saved) {
    openDialogBoxColoured(top, left, lines, width, boxText, saved, dialogColours(lines, width, app));
}
