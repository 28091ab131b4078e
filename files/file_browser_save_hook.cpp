#include "files/file_browser_save_hook.h"

// TEMPORARY: the save screen is not part of the program yet. Until it is,
// asking to save first loads nothing, so the unsaved changes are not lost
// by a load the user only wanted after a save.
bool saveBeforeLoad() {
    return false;
}
