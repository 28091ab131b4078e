#include "console/edit_file_name.h"

#include <string>

#include "console/edit_field.h"
#include "console/file_name_rules.h"
#include "console/fit_text.h"
#include "console/show_error.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "platform/clock.h"
#include "platform/text_screen.h"

namespace {
constexpr int BASE_NAME_BYTES = 8;
}

void EditFileName(int column, int row, int16_t colour, Key& exitKey) {
    std::string name = app.fileName.str().substr(0, BASE_NAME_BYTES);
    int16_t insertMode = OVERWRITE_MODE;
    while (true) {
        console_locate(row, column);
        name = EditField(name, BASE_NAME_BYTES, exitKey, 0, insertMode, colour,
                         app.colour(ColourRole::TitleLine));
        if (name.empty()) {
            beep();
            beep();
        } else if (hasForbiddenFileNameChar(name)) {
            ShowError(fileNameErrorText(), app.colour(ColourRole::Message));
        } else {
            break;
        }
    }
    app.fileName = FitText(sjisUpperCase(name), BASE_NAME_BYTES) + ".QD3";
    console_print_at(row, column, colour, app.fileName.view());
}
