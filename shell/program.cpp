#include "shell/program.h"

#include "analysis/sheet_clipboard.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/mode_codes.h"
#include "files/text_conversion.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "shell/frame/command_bar.h"
#include "shell/main_loop.h"

namespace {
// Of the screens the command bar runs over, the results table is the one
// with text to give out.
void copyUnderTheBar() {
    if (app.currentMode != ModeResults) return;
    if (!clipboard_set_text(resultsClipboardText(doc, app))) beep();
}
}  // namespace

void ProgramMain() {
    // The reader sits below the files layer, so the conversion it hands
    // foreign files to is made known to it before anything is loaded.
    installTextConversion();
    setCommandBarCopy(&copyUnderTheBar);
    MainLoop();
}
