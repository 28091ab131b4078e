#pragma once
// The committed files the tests read and copy onto their drives, by folder
// of the test data ("datafile", "textconv") and name.

#include <fstream>
#include <sstream>
#include <string>

inline std::string testDataPath(const std::string& folder, const std::string& name) {
    return std::string(VELNA_TEST_DATA) + "/" + folder + "/" + name;
}

// Empty when there is no such file.
inline std::string testDataBytes(const std::string& folder, const std::string& name) {
    std::ifstream in(testDataPath(folder, name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
