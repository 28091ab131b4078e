#pragma once
// Reading a directory into the shared listing.

#include <string>
#include <string_view>

#include "files/file_browser_motion.h"
#include "platform/dos_error.h"

// Lists the directory of currentPath, keeping the files whose names hold
// filter, and draws the list in view. When the directory cannot be read the
// user is told why, dataDrive and dataDir go back to previousPath (drive
// and directory) and the old listing is drawn again; errorFlag and
// errorCode then tell what failed. True when the directory was read.
bool listDirectory(std::string_view filter, const std::string& previousPath, ListView& view);

// The message for a directory that could not be read; empty when the user
// gave up a drive that was not ready, which needs no further word.
std::string listErrorMessage(DosError error);
