#pragma once
// Where the browser hands a text file to the text conversion (key F).

#include "document/model/fixed_text.h"
#include "files/file_browser_motion.h"

// Converts the listed text file fileName of the data directory into a new
// data file there and adds it to the listing; redraws the list in view.
// Leaves errorFlag set when nothing was made and cancelled when the user
// gave up.
void convertTextFileIntoList(const text12& fileName, ListView& view);
