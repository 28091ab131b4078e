#include "layers_check.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

namespace layers {
namespace {

std::vector<std::string> splitList(const std::string& cell) {
    std::vector<std::string> items;
    if (cell == "-") return items;
    std::stringstream in(cell);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool isHeader(const std::string& path) {
    return path.ends_with(".h");
}

struct Include {
    bool quoted = false;
    std::string target;
};

// Only whole-line directives count, which is how every file of the tree
// writes them; an include in a comment block is not worth a parser.
std::vector<Include> includesOf(const std::string& text) {
    std::vector<Include> found;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#') continue;
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
        at = line.find_first_not_of(" \t", at + 7);
        if (at == std::string::npos) continue;
        const char open = line[at];
        const char close = open == '"' ? '"' : '>';
        if (open != '"' && open != '<') continue;
        const size_t end = line.find(close, at + 1);
        if (end == std::string::npos) continue;
        found.push_back({open == '"', line.substr(at + 1, end - at - 1)});
    }
    return found;
}

// The uses found in one library's files, split as the table splits them.
struct Uses {
    std::set<std::string> by_headers;
    std::set<std::string> by_sources;
};

class Checker {
public:
    Checker(const Table& table, const Tree& tree) : table_(table), tree_(tree) {
        for (const Row& row : table_.rows) by_folder_[row.folder] = &row;
    }

    std::vector<std::string> run() {
        for (const auto& [path, text] : tree_) checkFile(path, text);
        checkUnused();
        checkCycles();
        return faults_;
    }

private:
    void checkFile(const std::string& path, const std::string& text) {
        const Row* from = rowOf(path);
        if (from == nullptr) {
            fault(path + " is in a folder that no row of the table names");
            return;
        }
        for (const Include& include : includesOf(text)) {
            const std::string used =
                include.quoted ? quotedUse(path, include.target) : externalUse(include.target);
            if (used.empty() || used == from->name) continue;
            (isHeader(path) ? uses_[from->name].by_headers : uses_[from->name].by_sources).insert(used);
            const bool allowed = contains(from->headers_include, used) ||
                                 (!isHeader(path) && contains(from->sources_include, used));
            if (allowed) continue;
            if (isHeader(path) && contains(from->sources_include, used)) {
                fault(path + " includes " + include.target + ": a header of " + from->name + " uses " + used +
                      ", which the table gives to its sources only");
            } else {
                fault(path + " includes " + include.target + ": the table does not let " + from->name +
                      " use " + used);
            }
        }
    }

    // The name of the library a quoted include reaches, or empty when the
    // include is a fault already reported.
    std::string quotedUse(const std::string& path, const std::string& target) {
        if (tree_.count(target) == 0) {
            fault(path + " includes " + target + ", which is no file of the tree");
            return {};
        }
        const Row* to = rowOf(target);
        return to == nullptr ? std::string() : to->name;
    }

    std::string externalUse(const std::string& target) const {
        for (const ExternalHeader& external : table_.externals) {
            if (target.starts_with(external.prefix)) return external.target;
        }
        return {};
    }

    const Row* rowOf(const std::string& path) const {
        const auto found = by_folder_.find(folderOf(path));
        return found == by_folder_.end() ? nullptr : found->second;
    }

    // A link nothing includes would let a later include across the layers
    // build unnoticed, so the table may hold no more than the tree uses.
    void checkUnused() {
        for (const Row& row : table_.rows) {
            const Uses& uses = uses_[row.name];
            for (const std::string& used : row.headers_include) {
                if (uses.by_headers.count(used) == 0) {
                    fault(row.name + " lists " + used +
                          " among what its headers include, but no header does");
                }
            }
            for (const std::string& used : row.sources_include) {
                if (uses.by_sources.count(used) == 0) {
                    fault(row.name + " lists " + used +
                          " among what its sources include, but no source does");
                }
            }
        }
    }

    // Includes point downward only: the table must have no cycle.
    void checkCycles() {
        std::map<std::string, const Row*> by_name;
        for (const Row& row : table_.rows) by_name[row.name] = &row;
        std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
        std::vector<std::string> path;
        std::function<void(const Row&)> visit = [&](const Row& row) {
            state[row.name] = 1;
            path.push_back(row.name);
            std::vector<std::string> below = row.headers_include;
            below.insert(below.end(), row.sources_include.begin(), row.sources_include.end());
            below.insert(below.end(), row.links_with.begin(), row.links_with.end());
            for (const std::string& name : below) {
                const auto next = by_name.find(name);
                if (next == by_name.end()) continue;
                if (state[name] == 1) {
                    std::string cycle;
                    for (auto at = std::find(path.begin(), path.end(), name); at != path.end(); ++at)
                        cycle += *at + " -> ";
                    fault("the table has a cycle: " + cycle + name);
                } else if (state[name] == 0) {
                    visit(*next->second);
                }
            }
            path.pop_back();
            state[row.name] = 2;
        };
        for (const Row& row : table_.rows) {
            if (state[row.name] == 0) visit(row);
        }
    }

    void fault(const std::string& text) { faults_.push_back(text); }

    const Table& table_;
    const Tree& tree_;
    std::map<std::string, const Row*> by_folder_;
    std::map<std::string, Uses> uses_;
    std::vector<std::string> faults_;
};

}  // namespace

Table parseTable(const std::string& text, std::vector<std::string>& faults) {
    Table table;
    std::stringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::stringstream words(line);
        std::vector<std::string> cells;
        std::string cell;
        while (words >> cell) cells.push_back(cell);
        if (cells.empty() || cells[0].starts_with("#")) continue;
        const std::string where = "libraries.txt:" + std::to_string(number) + ": ";
        if (cells[0] == "header" && cells.size() == 3) {
            table.externals.push_back({cells[1], cells[2]});
        } else if ((cells[0] == "library" || cells[0] == "module" || cells[0] == "program") &&
                   cells.size() == 6) {
            Row row;
            row.kind = cells[0] == "library"  ? RowKind::Library
                       : cells[0] == "module" ? RowKind::Module
                                              : RowKind::Program;
            row.name = cells[1];
            row.folder = cells[2];
            row.headers_include = splitList(cells[3]);
            row.sources_include = splitList(cells[4]);
            row.links_with = splitList(cells[5]);
            table.rows.push_back(row);
        } else {
            faults.push_back(where +
                             "a row is \"library|module|program NAME FOLDER HEADERS SOURCES LINKS\" or "
                             "\"header PREFIX TARGET\"");
        }
    }
    std::set<std::string> names;
    std::set<std::string> folders;
    for (const Row& row : table.rows) {
        if (!names.insert(row.name).second) faults.push_back("the table names " + row.name + " twice");
        if (!folders.insert(row.folder).second) faults.push_back("the table gives " + row.folder + " twice");
    }
    // A module linked in would bring its libraries back into every run, and
    // a second copy of the code it shares with the program.
    std::set<std::string> modules;
    for (const Row& row : table.rows) {
        if (row.kind == RowKind::Module) modules.insert(row.name);
    }
    for (const Row& row : table.rows) {
        for (const std::vector<std::string>* list :
             {&row.headers_include, &row.sources_include, &row.links_with}) {
            for (const std::string& used : *list) {
                if (modules.count(used) != 0) {
                    faults.push_back(row.name + " lists " + used +
                                     ", a module: a module is loaded while the program runs, never linked");
                }
            }
        }
    }
    for (const Row& row : table.rows) {
        for (const std::string& used : row.headers_include) {
            if (contains(row.sources_include, used)) {
                faults.push_back(row.name + " lists " + used +
                                 " for its headers and its sources: once is enough");
            }
        }
    }
    return table;
}

std::vector<std::string> checkTree(const Table& table, const Tree& tree) {
    return Checker(table, tree).run();
}

}  // namespace layers
