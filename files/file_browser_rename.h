#pragma once
// The new name typed for a listed file, before the disk is asked.

#include <string>
#include <string_view>

#include "files/file_browser_list.h"

enum class RenameVerdict {
    NoPoint,    // a file name needs its extension
    Unchanged,  // the name it already has: nothing to do
    NameTaken,  // another listed file has it
    Rename,
};

struct RenameCheck {
    RenameVerdict verdict = RenameVerdict::NoPoint;
    // Upper case, the base padded to 8 bytes; longer when the typed base
    // was longer, which the disk then refuses.
    std::string newName;
};

RenameCheck checkNewName(std::string_view typed, const FileListing& listing, int entryIndex);
