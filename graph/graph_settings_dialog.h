#pragma once
// The form "作図条件設定": graph texts, comments, legend, the style of every
// series and the scales of the three axes.

#include <cstdint>
#include <string>

#include "graph/graph_settings_dialog_rules.h"
#include "platform/keyboard.h"

// Sets cancelled to 0 when the graph is to be drawn now (f･1 and the axes
// passed their checks) and to -1 otherwise. f･1 and f･5 write the settings
// into the document; ESC leaves it as it was.
void GraphSettingsDialog();

// Editing the one field of the graph settings form under the cursor.
struct GraphSettingsSession {
    GraphSettings settings;
    FormCursor cursor;
    int16_t insertMode = 0;  // one mode for every field of the form
    std::string dataRange;
};

// Edits the field under the cursor until the form accepts what was typed and
// returns the key that ended the edit. ESC ends it at once, accepted or not,
// since it throws every change away.
Key editCurrentField(GraphSettingsSession& s);
