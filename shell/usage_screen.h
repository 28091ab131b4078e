#pragma once
// The list of options shown when the program is started without any.

// Waits for a key and ends the program; the list stays on the screen.
[[noreturn]] void UsageScreen();
