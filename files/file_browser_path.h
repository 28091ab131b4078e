#pragma once
// The data directory as the browser walks it: "B:" + "\DATA\SUB\" + "*.QD3".

#include <string>
#include <string_view>

struct PathParts {
    std::string drive;  // "B:"
    std::string dir;    // from the root, with its trailing "\"
    std::string mask;   // "*.*" when none was typed
};

// The path field as typed: upper case, the first two characters the drive,
// the directory up to the last "\", the rest the mask; an empty mask, "." or
// a mask without a point lists every file with an extension.
PathParts splitPathText(std::string_view typed);

// "\A\B\" without its last directory: "\A\"; the root stays.
std::string parentDir(std::string_view dir);
// "\A\" with SUB below it: "\A\SUB\".
std::string childDir(std::string_view dir, std::string_view name);
// The directory a path names, to be made current: without its trailing "\"
// unless that is the root of the drive.
std::string directoryToEnter(std::string_view currentPath);
