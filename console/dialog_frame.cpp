#include "console/dialog_frame.h"

#include "console/fit_text.h"
#include "document/model/app_state.h"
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
