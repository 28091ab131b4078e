#pragma once
// What the parts of the save screen share while it runs.

#include <cstdint>
#include <string>

#include "console/edit_field.h"
#include "document/model/fixed_text.h"
#include "files/file_browser_motion.h"

struct SaveSession {
    ListView view;
    std::string name;  // the name field as last edited
    int16_t insertMode = OVERWRITE_MODE;
    int16_t requestMode = 0;  // nextMode when the screen was opened
    text5 previousMask;
    bool saved = false;
    bool finished = false;
};

// Line 25 of the save screen.
void drawSaveKeyBar();
// Row 4: the name field and the extension behind it.
void drawNameRow(const std::string& name);

// Path entry (f･2, Up): lists the typed directory, and offers to make it
// when it does not exist.
void enterSavePath(ListView& view);

// Checks and writes the document under fileName; shows why when it could
// not. True once the file is written.
bool attemptSave();

// Restores the file mask and goes on with what the save was asked for.
void finishSave(const SaveSession& session);
