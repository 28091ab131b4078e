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

struct KeyLabel {
    int column = 0;
    std::string_view text;
};

// The labels stand where the function keys f･1 to f･10 are; the keys that
// do nothing here show empty boxes.
constexpr std::array<KeyLabel, 10> KEY_LABELS = {{
    {4, " 中止 "},
    {11, " パス "},
    {18, "      "},
    {25, "      "},
    {32, "      "},
    {45, " 整列 "},
    {52, "      "},
    {59, " １列 "},
    {66, " ３列 "},
    {73, " ５列 "},
}};

constexpr int EXTENSION_COLUMN = FIELD_COLUMN + SAVE_NAME_BYTES;

}  // namespace

void drawSaveKeyBar() {
    clearMessageLine();
    for (const KeyLabel& label : KEY_LABELS)
        console_print_at(KEY_BAR_ROW, label.column, app.colour(ColourRole::KeyBar) + COLOUR_REVERSE,
                         label.text);
}

void drawNameRow(const std::string& name) {
    console_print_at(FILE_ROW, FIELD_COLUMN, fieldColour(), FitText(name, SAVE_NAME_BYTES));
    console_print_at(FILE_ROW, EXTENSION_COLUMN, fieldColour(), DATA_FILE_EXTENSION);
}
