#include "files/file_browser_edit_path.h"

#include <string>

#include "console/edit_field.h"
#include "document/model/app_state.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_layout.h"
#include "files/file_browser_list.h"
#include "files/file_browser_listing.h"
#include "files/file_browser_path.h"
#include "platform/text_screen.h"

namespace {

bool isKey(const Key& key, KeyNumber number) {
    return is_special_key(key, number);
}

}  // namespace

std::optional<std::string> editPathField(const std::string& oldText) {
    std::string text = oldText;
    int16_t insertMode = OVERWRITE_MODE;
    for (;;) {
        console_locate(PATH_ROW, FIELD_COLUMN);
        Key exitKey;
        text = EditField(text, PATH_FIELD_WIDTH, exitKey, 0, insertMode, fieldColour(),
                         app.colour(ColourRole::TitleLine));
        if (exitKey == "\x1b") {
            drawPathField();
            return std::nullopt;
        }
        if (exitKey == "\r" || isKey(exitKey, KeyNumber::Down)) return text;
    }
}

PathEntry editPath(ListView& view) {
    buildCurrentPath();
    const std::string oldText = app.currentPath + app.fileMask.trimmed();
    const std::optional<std::string> text = editPathField(oldText);
    if (!text) {
        if (fileListing.fileCount() == 0) app.cancelled = -1;
        return PathEntry::Escaped;
    }
    if (*text == oldText) return PathEntry::Unchanged;
    const PathParts parts = splitPathText(*text);
    const std::string previousPath = app.currentPath;
    app.dataDrive = parts.drive;
    app.dataDir = parts.dir;
    app.fileMask = parts.mask;
    drawPathField();
    listDirectory(listFilter(app.fileMask.view()), previousPath, view);
    return PathEntry::Listed;
}
