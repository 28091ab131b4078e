#pragma once
// What the keys of the file browser do, one procedure each.

#include <cstdint>

#include "document/model/fixed_text.h"
#include "files/file_browser_list.h"
#include "files/file_browser_motion.h"

struct BrowserSession {
    ListView view;
    text12 startFileName;       // fileName when the browser was opened
    int16_t requestedMode = 0;  // 6 load, 16 load and draw
    bool loaded = false;
    bool finished = false;
};

// The item under the highlight as the list holds it.
ListItem highlightedItem(const BrowserSession& session);

// Enter: a drive or directory is listed, a file is loaded.
void selectItem(BrowserSession& session);
// f･1, ESC, Q: asks before giving up the load.
void askQuitBrowser(BrowserSession& session);
void renameHighlightedFile(BrowserSession& session);
void deleteHighlightedFile(BrowserSession& session);
void printFileList();
void convertHighlightedFile(BrowserSession& session);
// Sets nextMode for what follows the browser.
void finishBrowser(BrowserSession& session);
