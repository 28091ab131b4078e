#pragma once
// The save screen of modes 7, 17, 37 and 57, also run by the load screen
// when the user wants the document saved before a load.

// Asks for the name of the data file over the list of the data files of the
// data directory, writes the document and goes on with what the save was
// asked for (nextMode as the screen finds it). Leaves cancelled set when the
// user gave up. Run with another nextMode than a save request, it leaves
// nextMode and the display to its caller.
void runSaveScreen();
