// Reads every C++ file of the program's folders and fails when an include
// crosses between folders in a way the table of libraries does not allow.
// Tests and tools are left out: a test may include whatever it tests.
//
// Usage: velna_check_layers SOURCE_DIR

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "layers_check.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool skipped(const std::filesystem::path& relative) {
    const std::string top = relative.begin()->string();
    return top == "tests" || top == "tools" || top.starts_with("build") || top.starts_with(".");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velna_check_layers SOURCE_DIR\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::vector<std::string> faults;
    const layers::Table table = layers::parseTable(readFile(root / "libraries.txt"), faults);
    layers::Tree tree;
    for (auto at = std::filesystem::recursive_directory_iterator(root); at != decltype(at)(); ++at) {
        const std::filesystem::path relative = std::filesystem::relative(at->path(), root);
        if (skipped(relative)) {
            if (at->is_directory()) at.disable_recursion_pending();
            continue;
        }
        const std::string extension = at->path().extension().string();
        if (at->is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            tree[relative.generic_string()] = readFile(at->path());
        }
    }
    for (const std::string& fault : layers::checkTree(table, tree)) faults.push_back(fault);
    for (const std::string& fault : faults) std::cerr << fault << "\n";
    if (!faults.empty()) {
        std::cerr << faults.size() << " faults against libraries.txt\n";
        return 1;
    }
    std::cout << tree.size() << " files keep to the layers of libraries.txt\n";
    return 0;
}
