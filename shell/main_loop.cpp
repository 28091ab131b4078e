#include "shell/main_loop.h"

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "shell/frame/command_bar.h"
#include "shell/mode_table.h"
#include "shell/start_up.h"

void MainLoop() {
    // Owned here for the whole run and lent to the screens that print.
    PrintSettings printSettings;
    doc.maxRows = MAX_ROWS;
    app.nextMode = StartUp(printSettings);
    resizeTable(0);
    for (;;) {
        const ModeEntry* entry = findMode(app.nextMode);
        // No screen stores another code; should one slip through, the bar
        // takes over instead of the loop spinning where no key is read.
        if (entry == nullptr) {
            app.nextMode = CommandBar();
            continue;
        }
        entry->run(printSettings);
    }
}
