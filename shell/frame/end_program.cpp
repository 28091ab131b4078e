#include "shell/frame/end_program.h"

#include "platform/machine.h"
#include "platform/text_screen.h"

void endProgram() {
    // A bar may have narrowed the text window; the whole screen goes.
    console_text_window(-1, -1);
    console_clear(ClearKind::TextAndGraphics);
    program_end(0);
}
