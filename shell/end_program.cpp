#include "shell/end_program.h"

#include "platform/machine.h"
#include "platform/text_screen.h"

void endProgram() {
    console_clear(ClearKind::TextAndGraphics);
    program_end(0);
}
