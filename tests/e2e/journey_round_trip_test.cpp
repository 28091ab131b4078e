#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

// Journeys that cross several screens and must leave the document and the
// picture exactly as the user saw them before the detour.
class JourneyRoundTrip : public ShellRun {
protected:
    JourneyRoundTrip() {
        std::filesystem::copy_file(testDataPath("datafile", "SMALL.QD3"), dir / "a" / "SMALL.QD3");
    }
    std::string sheetRows(const std::string& name) const {
        std::string rows;
        for (int line = 3; line <= 23; ++line) rows += lineOf(snap(name), line) + "\n";
        return rows;
    }
};

// The file keeps the displayed column order, so a reloaded exchange must show
// the very table that was saved, under the saved name.
TEST_F(JourneyRoundTrip, ExchangedColumnsSurviveSaveAndReload) {
    const std::string keys =
        "F6 ENTER SNAP:loaded F2 \"2\" ENTER LEFT \"1\" F1 SNAP:exchanged F7 \"SWAP    \" ENTER F1 "
        "SNAP:fresh "
        "F6 SNAP:list DOWN ENTER SNAP:reloaded";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    ASSERT_TRUE(std::filesystem::exists(dir / "a" / "SWAP.QD3"));
    EXPECT_NE(sheetRows("exchanged"), sheetRows("loaded"));
    EXPECT_NE(sheetRows("fresh"), sheetRows("exchanged"));
    EXPECT_EQ(sheetRows("reloaded"), sheetRows("exchanged")) << snap("list");
    EXPECT_EQ(snapLine("reloaded", 1).substr(29, 12), "SWAP    .QD3");
}

// Every dialog that the graph's bar opens and the user gives up must hand the
// bar back over the untouched graph, also when it was opened in paper view.
TEST_F(JourneyRoundTrip, GivingUpDialogsKeepsTheGraph) {
    const std::string keys =
        "F6 ENTER S-F5 SNAP:graph F10 ESC SNAP:print F5 ESC SNAP:settings F6 \"Q\" \"Y\" SNAP:load "
        "F7 ESC \"Y\" SNAP:save SPACE F3 S-F5 SNAP:paper";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    for (const char* name : {"print", "settings", "load", "save", "paper"}) {
        EXPECT_EQ(read(std::string("snap-") + name + ".png"), read("snap-graph.png")) << name;
        EXPECT_EQ(snap(name), snap("graph")) << name;
    }
}

}  // namespace
