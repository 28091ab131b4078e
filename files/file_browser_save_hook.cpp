#include "files/file_browser_save_hook.h"

#include <cstdint>
#include <utility>

#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "files/file_browser_actions.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_list.h"
#include "files/save_screen.h"

namespace {

// The save screen lists, and may move to, a directory of its own; the
// browser has to find its own listing and path again afterwards.
struct BrowserPlace {
    FileListing listing;
    text2 drive;
    text30 dir;
    text5 mask;
};

BrowserPlace currentPlace() {
    return BrowserPlace{fileListing, app.dataDrive, app.dataDir, app.fileMask};
}

void returnTo(BrowserPlace& place) {
    fileListing = std::move(place.listing);
    app.dataDrive = place.drive;
    app.dataDir = place.dir;
    app.fileMask = place.mask;
    buildCurrentPath();
}

void redrawBrowser(BrowserSession& session) {
    drawFileScreen(ModeLoad);
    drawListStatus();
    drawFileList(session.view);
}

}  // namespace

bool saveBeforeLoad(BrowserSession& session) {
    BrowserPlace place = currentPlace();
    // With the load still in nextMode the save screen leaves what follows,
    // and the display, to the browser.
    const int16_t nextMode = app.nextMode;
    app.nextMode = session.requestedMode;
    runSaveScreen();
    app.nextMode = nextMode;
    const bool saved = app.unsavedChanges == 0;
    // Giving up the save is not giving up the browser.
    app.cancelled = 0;
    // The browser puts its start name back when nothing is loaded; the name
    // given in the save screen belongs to the document from now on.
    session.startFileName = app.fileName;
    returnTo(place);
    redrawBrowser(session);
    return saved;
}
