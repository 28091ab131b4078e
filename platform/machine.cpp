#include "platform/machine.h"

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/text_screen.h"

// Every subsystem back to the state of a machine just switched on, so that a
// run, or a test, starts from the same machine each time.
void machine_reset() {
    key_clear_queue();
    clock_reset();
    gfx_reset();
    text_screen_reset();
    files_reset();
    printer_reset();
    fep_reset();
}
