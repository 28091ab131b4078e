#include "document/model/app_state.h"

AppState app;

void buildCurrentPath(AppState& state) {
    state.currentPath = state.dataDrive.str() + state.dataDir.trimmed();
}

void markChanged(AppState& state) {
    state.unsavedChanges = -1;
}

std::string tempDirFrom(std::string_view temp, std::string_view tmp) {
    std::string dir = trimRight(temp).empty() ? std::string(tmp) : std::string(temp);
    if (!dir.empty() && dir.back() != '\\') {
        dir += '\\';
    }
    return dir;
}
