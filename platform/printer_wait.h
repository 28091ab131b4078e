#pragma once
// The one way the program waits for a printer: a printer that takes no bytes
// or does not end never freezes the program. While it waits the keyboard is
// polled, so a window stays alive and ESC gives the wait up; and no wait
// lasts longer than PRINTER_WAIT_LIMIT_SECONDS on either the machine clock
// or the host's.

#include <functional>

constexpr int PRINTER_WAIT_LIMIT_SECONDS = 60;

enum class PrinterWaitEnd {
    Ready,     // the condition came true
    Escape,    // the user pressed ESC
    TimedOut,  // the limit passed first
};

// Checks ready at once and then about every 10 ms; when writable_fd is given
// a check also comes as soon as that descriptor can take bytes. For the
// first quiet_ms the keyboard is left alone, so that a printer that is done
// at once neither drops nor reads a key typed meanwhile; after that keys
// other than ESC are dropped, as the printing loops drop them.
PrinterWaitEnd printer_wait_until(const std::function<bool()>& ready, int writable_fd = -1, int quiet_ms = 0);

// Lets up to limit_ms pass on the host's clock while ready is false; true
// when ready came true. Past the quiet part of a wait the keyboard is polled
// (its keys dropped) so that a window stays alive.
bool printer_linger(const std::function<bool()>& ready, int limit_ms);
