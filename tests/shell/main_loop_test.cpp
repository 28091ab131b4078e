#include "shell/main_loop.h"

#include <cstdlib>
#include <filesystem>

#include "document/model/mode_codes.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/host_dir_fixture.h"
#include "shell/colour_schemes.h"
#include "shell_fixture.h"

namespace {

class MainLoopTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        unsetenv("VELNA");
        InstallScheme(1);
    }
    void TearDown() override {
        command_line_set("");
        ShellTest::TearDown();
    }
    PrintSettings printSettings;
};

TEST_F(MainLoopTest, EveryModeCodeHasAnEntryAndNoOtherCodeHasOne) {
    for (int16_t code : {ModeInitialMenu, ModeNew, ModeUpdate, ModeResults, ModeEstimates, ModeGraphSettings,
                         ModeLoad, ModeSave, ModePrint, ModeNewKeep, ModeDraw, ModeLoadDraw, ModeSaveQuit,
                         ModeReadStartFile, ModeSaveThenNew, ModeSaveThenNewKeep}) {
        const ModeEntry* entry = findMode(code);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_EQ(entry->code, code);
        EXPECT_NE(entry->run, nullptr);
    }
    for (int16_t code : {-1, 8, 9, 12, 14, 18, 25, 27, 36, 58, 100})
        EXPECT_EQ(findMode(code), nullptr) << code;
}

TEST_F(MainLoopTest, ResultsAgainSwitchTheLogarithms) {
    for (const auto& [current, expected] : {std::pair{ModeResults, -1}, std::pair{ModeUpdate, 0}}) {
        app.currentMode = current;
        app.naturalLog = 0;
        type({"A"});
        findMode(ModeResults)->run(printSettings);
        EXPECT_EQ(app.naturalLog, expected) << current;
        EXPECT_EQ(app.nextMode, ModeUpdate);
    }
}

TEST_F(MainLoopTest, InitialMenuEntryStoresTheChoice) {
    type({"L"});
    findMode(ModeInitialMenu)->run(printSettings);
    EXPECT_EQ(app.nextMode, ModeLoad);
}

TEST_F(MainLoopTest, NewInputModesLeaveTheNewInputScreenActive) {
    for (int16_t mode : {ModeNew, ModeNewKeep}) {
        app.currentMode = ModeResults;
        // The data sheet of a new input leaves with the mode of its key; a
        // load needs no calculation of the empty table first.
        type({fkey(KeyNumber::F6)});
        findMode(mode)->run(printSettings);
        EXPECT_EQ(app.currentMode, ModeNew);
        EXPECT_EQ(app.nextMode, ModeLoad);
    }
}

TEST_F(MainLoopTest, RunsFromStartUpUntilTheUserQuits) {
    command_line_set("-X");
    doc.maxRows = 3;
    // The only drive holds nothing, so the load that f･6 asks for from the
    // new input's sheet opens on its path entry; ESC there gives the load up
    // and the sheet comes again, which ESC and Y end.
    const HostDir empty;
    drives_configure("A=" + empty.path(), "/");
    type({fkey(KeyNumber::F6), "\x1b", "\x1b", "y"});
    EXPECT_THROW(MainLoop(), ProgramEnded);
    const char* drives = std::getenv("VELNA_DRIVES");
    drives_configure(drives != nullptr ? drives : "", std::filesystem::current_path().string());
    EXPECT_EQ(doc.maxRows, 500);
    EXPECT_EQ(doc.rowCount, 0);
    EXPECT_EQ(doc.dataTable.size(), 1u);
    EXPECT_EQ(app.currentMode, ModeUpdate);
    EXPECT_EQ(machine.waits.size(), 4u);
}

}  // namespace
