#include "document/model/app_state.h"
#include "files/file_browser_actions.h"
#include "files/file_browser_conversion_hook.h"
#include "files/file_browser_draw.h"
#include "platform/clock.h"

// Only a file that is not already a data file can be converted into one.
void convertHighlightedFile(BrowserSession& session) {
    const ListItem item = highlightedItem(session);
    if (item.kind != ItemKind::File || isDataFileName(fileListing.fileEntries[item.index].name)) {
        beep();
        beep();
        return;
    }
    const text12 name = fileListing.fileEntries[item.index].name;
    convertTextFileIntoList(name, session.view);
}
