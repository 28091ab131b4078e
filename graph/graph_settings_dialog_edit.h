#pragma once
// Editing the one field of the graph settings form under the cursor.

#include <cstdint>
#include <string>

#include "graph/graph_settings_dialog_fields.h"
#include "platform/keyboard.h"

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
