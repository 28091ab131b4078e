#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/clipboard_table.h"

namespace {

// A pasted table as text: cells "1.5", "-" for empty, "?" for text that is no
// number and "!" for a number no cell holds; rows by "/".
std::string shown(const PastedTable& table) {
    std::string text;
    for (const std::string& name : table.header) text += "[" + name + "]";
    for (const auto& row : table.rows) {
        text += "/";
        for (const PastedCell& cell : row) {
            switch (cell.kind) {
                case PastedKind::Empty:
                    text += " -";
                    break;
                case PastedKind::Number:
                    text += " " + std::to_string(cell.value).substr(0, 4);
                    break;
                case PastedKind::NotANumber:
                    text += " ?";
                    break;
                case PastedKind::Overflow:
                    text += " !";
                    break;
            }
        }
    }
    return text;
}

TEST(ClipboardTable, PastedTextsBecomeRowsAndCells) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        // A spreadsheet's range: tabs, CR LF, an empty and a text cell, the closing line break.
        {"1\t2\r\n3\t\r\nabc\t4\r\n", "/ 1.00 2.00/ 3.00 -/ ? 4.00"},
        // A header names the columns and is no row.
        {"conc\tsignal\n1\t0.5\n", "[conc][signal]/ 1.00 0.50"},
        // Without tabs the text import's rules: commas with quoted numbers ...
        {"\"1,234\",\"2.5\"\n7,8\n", "/ 1234 2.50/ 7.00 8.00"},
        // ... semicolons with decimal commas ...
        {"x;y\n1;2,5\n", "[x][y]/ 1.00 2.50"},
        // ... and runs of blanks, as aligned columns have them.
        {"   1    2.5\n  10   -3\n", "/ 1.00 2.50/ 10.0 -3.0"},
        // A European spreadsheet's tab-separated cells write the decimal comma.
        {"1\t2,5\n", "/ 1.00 2.50"},
        {"1E39\tNaN\t-\n", "/ ! ? ?"},
        {"", ""},
        {"\n\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(readPastedTable(c.text)), c.expected) << c.text;
}

}  // namespace
