#pragma once

// Mode 26: reads the data file named on the command line into the document
// and goes on with the data sheet (mode 2). When it cannot be read the user
// has been told why and a new document follows instead (mode 1), so that
// nothing is ever saved back under the name of the file that failed.
void readStartFile();
