#pragma once
// The path entry of the load and save screens (key Z, f･2).

#include "files/file_browser_motion.h"

enum class PathEntry {
    Listed,     // a new path was typed and listed (errorFlag tells whether it could be read)
    Unchanged,  // Enter or Down on the same text
    Escaped,    // ESC; with no file listed, cancelled is set as well
};

#include <optional>
#include <string>

// Edits the path field until Enter, Down or ESC; ESC puts the old text back
// on screen and gives nothing.
std::optional<std::string> editPathField(const std::string& oldText);

// Edits the path field; a changed path sets dataDrive, dataDir and fileMask
// and lists the directory, going back to the old drive and directory when
// it cannot be read.
PathEntry editPath(ListView& view);
