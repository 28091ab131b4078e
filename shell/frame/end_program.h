#pragma once
// The program's end from the bars, the title screen and a save before quitting.

// Clears the text screen and the graphics plane, then ends the run.
[[noreturn]] void endProgram();
