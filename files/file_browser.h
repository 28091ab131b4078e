#pragma once
// The load screen: the file browser of modes 6 and 16.

// Lists the data directory, lets the user walk drives and directories,
// rename, delete, print the list and convert text files, and loads the file
// chosen. Leaves nextMode set for what follows.
void runFileBrowser();
