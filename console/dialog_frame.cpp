#include "console/dialog_frame.h"

#include <cstdlib>
#include <stdexcept>

#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

std::string repeatText(std::string_view piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out.append(piece);
    return out;
}

std::string frameRow(std::string_view left, std::string_view fill, std::string_view right, int width_cols) {
    const int inner = width_cols - static_cast<int>(left.size() + right.size());
    if (inner < 0 || fill.empty()) return FitText(std::string(left) + std::string(right), width_cols);
    const int fill_cols = static_cast<int>(fill.size());
    std::string row(left);
    row += repeatText(fill, inner / fill_cols);
    row.append(static_cast<size_t>(inner % fill_cols), ' ');
    row += right;
    return row;
}

std::string framedText(std::string_view side, std::string_view text, int width_cols) {
    const int inner = width_cols - 2 * static_cast<int>(side.size());
    std::string row(side);
    row += FitText(text, inner);
    row += side;
    return row;
}

DialogColours dialogColours(int lines, int width_cols, const AppState& state) {
    DialogColours colours;
    const bool figure_format = lines == 12 && width_cols == 54;
    colours.face = state.colour(figure_format ? ColourRole::WideDialogFace : ColourRole::DialogFace);
    colours.shadow = state.colour(figure_format ? ColourRole::WideDialogShadow : ColourRole::DialogShadow);
    // The figure format dialog's first row lies on the dialog beneath it, so
    // it is cleared in that dialog's face colour instead of black.
    colours.first_row_clear = (figure_format && colours.face == state.colour(ColourRole::WideDialogFace))
                                  ? state.colour(ColourRole::DialogFace) + COLOUR_REVERSE
                                  : 0;
    return colours;
}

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

SavedRegion::SavedRegion(int row_bound, int col_bound)
    : row_bound_(row_bound < 0 ? -1 : row_bound),
      col_bound_(col_bound < 0 ? -1 : col_bound),
      cells_(static_cast<size_t>(row_bound_ + 1) * static_cast<size_t>(col_bound_ + 1)) {}

SavedCell& SavedRegion::at(int row, int col) {
    return const_cast<SavedCell&>(static_cast<const SavedRegion&>(*this).at(row, col));
}

const SavedCell& SavedRegion::at(int row, int col) const {
    if (row < 0 || row > row_bound_ || col < 0 || col > col_bound_) {
        throw std::out_of_range("cell outside the saved region");
    }
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(col_bound_ + 1) + static_cast<size_t>(col)];
}

void RestoreRegion(int top, int left, const SavedRegion& saved) {
    for (int i = 0; i <= saved.rowBound(); ++i) {
        const SavedCell& first = saved.at(i, 0);
        console_color(first.colour);
        // A second half in the first column belongs to a character that
        // starts one column further left.
        console_locate(top + i, first.code < 0 ? left - 1 : left);
        console_print(codeBytes(std::abs(first.code)));
        for (int j = 1; j <= saved.colBound(); ++j) {
            const SavedCell& cell = saved.at(i, j);
            if (cell.code < 0) continue;
            console_color(cell.colour);
            console_print(codeBytes(cell.code));
        }
    }
}

void ScrollGraphics(int dx_dots, int dy_dots) {
    gfx_scroll(dx_dots, dy_dots);
}
