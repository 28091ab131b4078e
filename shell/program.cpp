#include "shell/program.h"

#include "files/text_conversion.h"
#include "shell/main_loop.h"

void ProgramMain() {
    // The reader sits below the files layer, so the conversion it hands
    // foreign files to is made known to it before anything is loaded.
    installTextConversion();
    MainLoop();
}
