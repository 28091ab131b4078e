#pragma once
// The procedure that runs for the whole life of the program.

// Never returns: the program ends from the bars, the title screen or a save
// before quitting.
[[noreturn]] void MainLoop();
