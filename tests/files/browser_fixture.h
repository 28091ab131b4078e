#pragma once
// The browser on a machine whose drives A: and B: are fresh host
// directories. Keys are handed over one at a time whenever the browser
// waits, and at each hand-over the test keeps the whole text screen, so a
// list, a question or a field can be checked as the user saw it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/mode_codes.h"
#include "files/file_browser.h"
#include "files/file_browser_rules.h"
#include "platform/files.h"
#include "platform/host_dir_fixture.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "shell/colour_schemes.h"
#include "shell/shell_fixture.h"
#include "support/recording_machine.h"
#include "support/screen_test.h"

struct ScreenView {
    std::array<std::string, CONSOLE_MAX_LINES + 1> rows;  // 1 to 25, trailing blanks removed
    CursorState cursor;
    int colourAt(int row, int col) const { return colours[(row - 1) * CONSOLE_COLUMNS + col - 1]; }
    std::vector<int> colours;
};

inline ScreenView screenView() {
    ScreenView view;
    for (int row = 1; row <= CONSOLE_MAX_LINES; ++row) {
        view.rows[row] = rowText(row);
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) view.colours.push_back(console_color_at(row, col));
    }
    view.cursor = console_cursor();
    return view;
}

class BrowserMachine : public RecordingMachine<ScreenView, std::string> {
public:
    std::vector<ScreenView>& screens = waits;     // one before each key handed over
    std::vector<std::string>& messages = sleeps;  // line 25 at each timed message

protected:
    ScreenView waitView() const override { return screenView(); }
    std::string sleepView() const override { return rowText(25); }
};

class BrowserTest : public ScreenTest<BrowserMachine> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        drives_configure("A=" + diskA.path() + ";B=" + diskB.path(), "/");
        InstallScheme(1);
        app.lastDrive = 2;
        app.dataDrive = "B:";
        app.dataDir = "\\DATA\\";
        app.currentMode = ModeUpdate;
        app.nextMode = ModeLoad;
        diskB.make_dir("DATA");
    }
    void TearDown() override {
        ScreenTest::TearDown();
        const char* drives = std::getenv("VELNA_DRIVES");
        drives_configure(drives != nullptr ? drives : "", std::filesystem::current_path().string());
    }

    // Runs the browser; true when it ended by itself rather than by
    // running out of keys.
    bool browse() { return runs(runFileBrowser); }
    // A data file of a small document, titled title.
    void writeDataFile(const std::string& relative, const std::string& title) const {
        diskB.write(relative, "\"ヴェルナ２\"\r\n\"" + title + "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    }
    void setDate(const std::string& relative, int year, int month, int day) const {
        ASSERT_TRUE(set_file_date(diskB.at(relative), year, month, day)) << relative;
    }
    // B:\DATA\ with two data files and a text file, a day apart from
    // 2 January 2024 in the order DEMO1.QD3, OTHER.QD3, NUMS.TXT.
    void writeDemoFiles() const {
        writeDataFile("DATA/DEMO1.QD3", "Growth");
        writeDataFile("DATA/OTHER.QD3", "");
        diskB.write("DATA/NUMS.TXT", "1,2\r\n");
        setDate("DATA/DEMO1.QD3", 2024, 1, 2);
        setDate("DATA/OTHER.QD3", 2024, 1, 3);
        setDate("DATA/NUMS.TXT", 2024, 1, 4);
    }
    const ScreenView& screen(size_t i) const { return machine.screens.at(i); }
    const ScreenView& lastScreen() const { return machine.screens.back(); }

    HostDir diskA;
    HostDir diskB;
    // Deleted files go to the trash of the test's own home.
    HostDir home;
    ScopedEnv dataHome{"XDG_DATA_HOME", home.path().c_str()};
};
