#include <array>
#include <string_view>

#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_rules.h"
#include "files/save_screen.h"
#include "files/save_screen_checks.h"
#include "platform/text_screen.h"
#include "shell/frame/screen_frame.h"

namespace {

constexpr int EXTENSION_COLUMN = FIELD_COLUMN + SAVE_NAME_BYTES;

}  // namespace

void drawSaveKeyBar() {
    clearMessageLine();
    // The keys that do nothing here show empty boxes.
    drawKeyLabels(app.colour(ColourRole::KeyBar), {" 中止 ", " パス ", "      ", "      ", "      ", " 整列 ",
                                                   "      ", " １列 ", " ３列 ", " ５列 "});
}

void drawNameRow(const std::string& name) {
    console_print_at(FILE_ROW, FIELD_COLUMN, fieldColour(), FitText(name, SAVE_NAME_BYTES));
    console_print_at(FILE_ROW, EXTENSION_COLUMN, fieldColour(), DATA_FILE_EXTENSION);
}
