#pragma once
// Drive A: on a fresh host directory with a directory of temporary files in
// it, and a machine that hands keys over whenever the program waits for one
// and keeps every message shown on line 25.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/host_dir_fixture.h"
#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "files/text_conversion.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "shell/colour_schemes.h"
#include "support/recording_machine.h"
#include "support/screen_test.h"
#include "support/screen_text.h"

namespace textconv_test {

// A text row in the program's bytes; trailing blanks removed.
inline std::string screenRow(int row) {
    return screenRowTrimmed(row);
}

inline std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

struct Wait {
    std::array<std::string, 26> rows;  // 1 to 25
    CursorState cursor;
    int beeps = 0;
};

class ConversionMachine : public RecordingMachine<Wait, std::string> {
public:
    std::vector<std::string>& messages = sleeps;  // line 25 at each timed message

    Wait view() const {
        Wait w;
        for (int row = 1; row <= 25; ++row) w.rows[static_cast<std::size_t>(row)] = screenRow(row);
        w.cursor = console_cursor();
        w.beeps = beeps;
        return w;
    }

protected:
    Wait waitView() const override { return view(); }
    std::string sleepView() const override { return trimmed(screenRow(25)); }
};

class TextConversionTest : public ScreenTest<ConversionMachine, KeyTyping::ByCharacter> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        drives_configure("A=" + dir.path(), dir.path());
        dir.make_dir("TMP");
        InstallScheme(1);
        app.tempDir = "A:\\TMP\\";
        buildCurrentPath();
    }
    void TearDown() override {
        setLoadConversion(nullptr);
        ScreenTest::TearDown();
    }

    // A conversion of A:\name into a new data file beside it.
    TextConversionResult convertToNewFile(const std::string& name, std::vector<text12> listed = {}) {
        TextConversionRun run;
        run.mode = CONVERT_TO_NEW_FILE;
        run.textPath = app.currentPath + name;
        run.textName = name;
        run.listedNames = std::move(listed);
        return convertTextFile(run);
    }

    std::vector<std::string> hostFiles(const std::string& relative = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.at(relative))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The lines of a host file without their CR LF.
    std::vector<std::string> hostLines(const std::string& relative) const {
        std::istringstream in(dir.read(relative));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    HostDir dir;
};

}  // namespace textconv_test
