#pragma once
// The data file named at start: the path to open and the document's file
// name made from it.

#include <string>

struct StartFileName {
    std::string path;       // as given, with ".QD3" added when the name has no extension
    std::string directory;  // the text before the base name: drive and directory, "" for a bare name
    bool bareName = true;   // no drive and no directory: the data directory may be tried too
    bool fits = true;       // false: the base name is longer than eight characters
    std::string fileName;   // eight-character base name, the point and up to three extension characters
};

// text is the trimmed, upper-cased rest of the option string.
StartFileName startFileName(const std::string& text);
