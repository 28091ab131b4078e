#include "layers_check.h"

#include <gtest/gtest.h>

namespace {

const char* const kTable =
    "# kind name folder headers sources links\n"
    "library  low   low     -    -        -\n"
    "library  mid   mid     low  ext::ext -\n"
    "library  high  high    mid  low      -\n"
    "program  app   app     -    high     mid\n"
    "header   ext/  ext::ext\n";

layers::Tree cleanTree() {
    return {
        {"low/a.h", "#pragma once\n"},
        {"low/a.cpp", "#include \"low/a.h\"\n#include <vector>\n"},
        {"mid/b.h", "#pragma once\n#include \"low/a.h\"\n"},
        {"mid/b.cpp", "#include \"mid/b.h\"\n  #  include <ext/x.h>\n"},
        {"high/c.h", "#include \"mid/b.h\"\n"},
        {"high/c.cpp", "#include \"high/c.h\"\n#include \"low/a.h\"\n"},
        {"app/main.cpp", "#include \"high/c.h\"\n"},
    };
}

std::vector<std::string> check(const std::string& table_text, const layers::Tree& tree) {
    std::vector<std::string> faults;
    const layers::Table table = layers::parseTable(table_text, faults);
    for (const std::string& fault : layers::checkTree(table, tree)) faults.push_back(fault);
    return faults;
}

TEST(LayersCheck, AcceptsATreeThatKeepsToTheTable) {
    EXPECT_EQ(check(kTable, cleanTree()), std::vector<std::string>());
}

struct TreeCase {
    const char* what;
    const char* path;
    const char* text;
    const char* fault;
};

// Each case changes one file of the clean tree and expects one fault.
TEST(LayersCheck, RefusesEveryIncludeTheTableDoesNotAllow) {
    const TreeCase cases[] = {
        {"upward include", "low/a.cpp", "#include \"mid/b.h\"\n",
         "low/a.cpp includes mid/b.h: the table does not let low use mid"},
        {"sideways past a layer", "mid/b.cpp", "#include \"high/c.h\"\n#include <ext/x.h>\n",
         "mid/b.cpp includes high/c.h: the table does not let mid use high"},
        {"private use in a header", "high/c.h", "#include \"mid/b.h\"\n#include \"low/a.h\"\n",
         "high/c.h includes low/a.h: a header of high uses low, which the table gives to its sources only"},
        {"system header of another library", "high/c.cpp",
         "#include \"high/c.h\"\n#include \"low/a.h\"\n#include <ext/y.h>\n",
         "high/c.cpp includes ext/y.h: the table does not let high use ext::ext"},
        {"missing file", "app/main.cpp", "#include \"high/c.h\"\n#include \"high/gone.h\"\n",
         "app/main.cpp includes high/gone.h, which is no file of the tree"},
        {"folder outside the table", "stray/d.cpp", "",
         "stray/d.cpp is in a folder that no row of the table names"},
    };
    for (const TreeCase& c : cases) {
        layers::Tree tree = cleanTree();
        tree[c.path] = c.text;
        EXPECT_EQ(check(kTable, tree), std::vector<std::string>{c.fault}) << c.what;
    }
}

TEST(LayersCheck, RefusesATableThatAllowsMoreThanTheTreeUses) {
    layers::Tree tree = cleanTree();
    tree["high/c.cpp"] = "#include \"high/c.h\"\n";
    tree["mid/b.h"] = "#pragma once\n";
    EXPECT_EQ(check(kTable, tree), (std::vector<std::string>{
                                       "mid lists low among what its headers include, but no header does",
                                       "high lists low among what its sources include, but no source does",
                                   }));
}

TEST(LayersCheck, RefusesACycleAndUnreadableRows) {
    const std::vector<std::string> faults =
        check("library a a b - -\nlibrary b b - a -\nlibrary broken\n",
              {{"a/x.h", "#include \"b/y.h\"\n"}, {"b/y.cpp", "#include \"a/x.h\"\n"}, {"b/y.h", ""}});
    EXPECT_EQ(faults,
              (std::vector<std::string>{
                  "libraries.txt:3: a row is \"library|module|program NAME FOLDER HEADERS SOURCES LINKS\" or "
                  "\"header PREFIX TARGET\"",
                  "the table has a cycle: a -> b -> a",
              }));
}

TEST(LayersCheck, RefusesAListingForHeadersAndSourcesAtOnce) {
    const std::vector<std::string> faults = check("library low low - - -\nlibrary mid mid low low -\n",
                                                  {{"mid/b.h", "#include \"low/a.h\"\n"}, {"low/a.h", ""}});
    EXPECT_EQ(faults.front(), "mid lists low for its headers and its sources: once is enough");
}

// A module takes the code of what it includes from the program that loads
// it; a row that links the module brings its libraries back into every run.
TEST(LayersCheck, RefusesARowThatListsAModule) {
    const layers::Tree tree = {
        {"low/a.h", ""},
        {"win/w.h", "#include \"low/a.h\"\n"},
        {"win/w.cpp", "#include \"win/w.h\"\n"},
        {"app/main.cpp", "#include \"low/a.h\"\n#include \"win/w.h\"\n"},
    };
    EXPECT_EQ(check("library low low - - -\nmodule win win low - -\nprogram app app - low -\n",
                    {{"low/a.h", ""},
                     {"win/w.h", "#include \"low/a.h\"\n"},
                     {"app/main.cpp", "#include \"low/a.h\"\n"}}),
              std::vector<std::string>());
    EXPECT_EQ(check("library low low - - -\nmodule win win low - -\nprogram app app - low,win -\n", tree),
              std::vector<std::string>{
                  "app lists win, a module: a module is loaded while the program runs, never linked"});
}

}  // namespace
