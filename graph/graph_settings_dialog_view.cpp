#include "graph/graph_settings_dialog_view.h"

#include <string>

#include "document/model/app_state.h"
#include "platform/text_screen.h"

int graphSettingsFieldColour() {
    return app.colour(ColourRole::DialogFace) + COLOUR_REVERSE;
}

void showField(const GraphSettings& s, FormCursor c) {
    console_print_at(c.row, fieldColumn(c), graphSettingsFieldColour(), fieldText(s, c));
}

void showAllFields(const GraphSettings& s) {
    for (int row = TITLE_ROW; row <= COMMENT2_ROW; ++row) showField(s, FormCursor{row, 0});
    showField(s, FormCursor{COMMENT1_ROW, LEGEND_SLOT});
    showField(s, FormCursor{COMMENT2_ROW, LEGEND_SLOT});
    for (int p = 1; p <= s.seriesCount; ++p) {
        for (int slot = DATA_NAME_SLOT; slot <= LAST_ITEM_SLOT; ++slot)
            showField(s, FormCursor{seriesRow(p), slot});
    }
    for (int row = AXIS_TYPE_ROW; row <= GRID_ROW; ++row) {
        for (int slot = FIRST_AXIS_SLOT; slot <= LAST_AXIS_SLOT; ++slot) showField(s, FormCursor{row, slot});
    }
}

void showHelp(const HelpLines& help) {
    console_print_at(HELP1_ROW, HELP_COLUMN, graphSettingsFieldColour(), help.first);
    if (!help.second.empty())
        console_print_at(HELP2_ROW, HELP_COLUMN, graphSettingsFieldColour(), help.second);
}

void blankSecondHelp() {
    console_print_at(HELP2_ROW, HELP_COLUMN, graphSettingsFieldColour(), std::string(HELP2_BLANK_WIDTH, ' '));
}
