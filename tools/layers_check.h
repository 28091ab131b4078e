// The rules of which folder may include which, read from the table of the
// program's libraries (libraries.txt), and the check of a tree against them.
// The check is pure, so its rules are tested on small trees held in memory.

#pragma once

#include <map>
#include <string>
#include <vector>

namespace layers {

enum class RowKind { Library, Module, Program };

// One library or program of the table.
struct Row {
    RowKind kind = RowKind::Library;
    std::string name;
    std::string folder;
    // What its headers include: linked PUBLIC, since users of the library
    // compile those headers too.
    std::vector<std::string> headers_include;
    // What only its sources include: linked PRIVATE.
    std::vector<std::string> sources_include;
    // Linked although no file includes it.
    std::vector<std::string> links_with;
};

// A system header and the imported target that brings it.
struct ExternalHeader {
    std::string prefix;
    std::string target;
};

struct Table {
    std::vector<Row> rows;
    std::vector<ExternalHeader> externals;
};

// Reads the table; every line it cannot read is a fault.
Table parseTable(const std::string& text, std::vector<std::string>& faults);

// Source files by their path from the root of the tree.
using Tree = std::map<std::string, std::string>;

// Every include between folders that the table does not allow, every edge
// the table allows but nothing uses, and every cycle of the table.
std::vector<std::string> checkTree(const Table& table, const Tree& tree);

}  // namespace layers
