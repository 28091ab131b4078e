#include "shell/start_up.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "document/model/mode_codes.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "shell/colour_schemes.h"
#include "shell/start_settings.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* UNREADABLE = "ﾃﾞｰﾀﾌｧｲﾙが読み込めません。(R:ヴェルナ起動 Q:中止)?　R";
const char* NO_DISK = "ﾃﾞｰﾀﾃﾞｨｽｸが準備されていません。(R:再試行 Q:中止)?  R";

bool shows(const WaitView& view, const char* text) {
    return view.line25.find(text) != std::string::npos;
}

// Drives A: and B: on fresh host directories, and no options in the
// environment unless a test sets them.
class StartUpTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "velna-shell-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "a");
        fs::create_directories(root / "b" / "data");
        for (const char* name : {"VELNA", "TEMP", "TMP"}) unsetenv(name);
        files_reset();
        drives_configure("A=" + (root / "a").string() + ";B=" + (root / "b").string(), (root / "a").string());
    }
    void TearDown() override {
        for (const char* name : {"VELNA", "TEMP", "TMP"}) unsetenv(name);
        command_line_set("");
        files_reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
        ShellTest::TearDown();
    }
    void makeFile(const fs::path& relative) { std::ofstream(root / relative) << "x\r\n"; }
    int16_t start(const std::string& commandLine, const char* velna = nullptr) {
        if (velna != nullptr) setenv("VELNA", velna, 1);
        command_line_set(commandLine);
        return StartUp(printSettings);
    }

    fs::path root;
    PrintSettings printSettings;
};

TEST_F(StartUpTest, SkippingTheTitleGoesStraightToANewDocument) {
    EXPECT_EQ(start("-X"), ModeNew);
    EXPECT_TRUE(machine.waits.empty());
    EXPECT_EQ(console_lines(), 25);
    EXPECT_EQ(rowText(1), "");
    EXPECT_EQ(app.colourScheme, 1);
    EXPECT_EQ(app.colourAttr, COLOUR_SCHEMES[1].attrs);
    EXPECT_EQ(gfx_palette_value(14), COLOUR_SCHEMES[1].palette[7]);
    EXPECT_EQ(gfx_palette_value(4), 0xF00);
}

TEST_F(StartUpTest, DefaultsWithoutOptions) {
    doc.legendCode = 999;
    app.dataDir = "\\OLD\\";
    printSettings.printFlags = 77;
    EXPECT_EQ(start("-X"), ModeNew);
    EXPECT_EQ(doc.legendCode, 232);
    EXPECT_EQ(doc.titleCode, 12);
    EXPECT_EQ(doc.sizeCode, 311);
    EXPECT_EQ(doc.yNameDirection, 1);
    EXPECT_EQ(doc.tickFrameCode, 31);
    EXPECT_EQ(doc.boldMask, 0);
    EXPECT_EQ(printSettings.printFlags, 1);
    EXPECT_EQ(printSettings.values, (std::array<float, 3>{8.0f, 0.0f, 624.0f}));
    EXPECT_EQ(app.dataDrive.str(), "A:");
    EXPECT_EQ(app.dataDir.trimmed(), "\\");
    EXPECT_EQ(app.fileMask.trimmed(), "*.*");
    EXPECT_EQ(app.listColumns, 3);
    EXPECT_EQ(app.listSortByDate, 0);
    EXPECT_EQ(app.fepAutoControl, -1);
    EXPECT_EQ(app.naturalLog, 0);
    EXPECT_EQ(app.startFileName, "");
    EXPECT_EQ(app.lastDrive, 2);
    EXPECT_EQ(app.tempDir, "");
}

TEST_F(StartUpTest, OptionsReachTheSettingsInAnyCase) {
    EXPECT_EQ(start("-x -gm07 -gw222 -gt21 -gk12 -gy2 -gh1 -i3 -dc -p\\data -r5 -s -l -f -b4"), ModeNew);
    EXPECT_EQ(doc.boldMask, 7);
    EXPECT_EQ(doc.sizeCode, 222);
    EXPECT_EQ(doc.titleCode, 21);
    EXPECT_EQ(doc.tickFrameCode, 12);
    EXPECT_EQ(doc.yNameDirection, 2);
    EXPECT_EQ(doc.legendCode, 231);
    EXPECT_EQ(printSettings.printFlags, 3);
    EXPECT_EQ(app.dataDrive.str(), "C:");
    EXPECT_EQ(app.dataDir.trimmed(), "\\DATA\\");
    EXPECT_EQ(app.listColumns, 5);
    EXPECT_EQ(app.listSortByDate, 1);
    EXPECT_EQ(app.naturalLog, -1);
    EXPECT_EQ(app.fepAutoControl, 0);
    EXPECT_EQ(app.colourScheme, 4);
    EXPECT_EQ(app.colourAttr, COLOUR_SCHEMES[4].attrs);
}

TEST_F(StartUpTest, CommandLineWinsOverTheEnvironment) {
    EXPECT_EQ(start("-B3 -R1", "-B2 -R5 -X -DB"), ModeNew);
    EXPECT_EQ(app.colourScheme, 3);
    EXPECT_EQ(app.listColumns, 1);
    EXPECT_EQ(app.dataDrive.str(), "B:");
}

TEST_F(StartUpTest, DashAloneStartsWithDefaultsAndTheTitle) {
    for (const auto& [line, velna] :
         {std::pair{"-", static_cast<const char*>(nullptr)}, std::pair{"", "-"}}) {
        type({"\r"});
        EXPECT_EQ(start(line, velna), ModeNew);
        EXPECT_EQ(machine.waits.size(), 1u);
        EXPECT_EQ(app.startFileName, "");
        unsetenv("VELNA");
        machine.waits.clear();
    }
}

TEST_F(StartUpTest, TitleSchemeStaysForTheRun) {
    type({"x", "x", fkey(KeyNumber::Right), "\r"});
    EXPECT_EQ(start("-"), ModeLoad);
    EXPECT_EQ(app.colourScheme, 3);
    EXPECT_EQ(app.colourAttr, COLOUR_SCHEMES[3].attrs);
    EXPECT_EQ(console_lines(), 25);
}

TEST_F(StartUpTest, SchemeOfTheOptionsIsKeptWhenTheTitleIsNotCycled) {
    type({"\r"});
    start("-B3");
    EXPECT_EQ(app.colourScheme, 3);
    EXPECT_EQ(app.colourAttr, COLOUR_SCHEMES[3].attrs);
}

TEST_F(StartUpTest, MonochromeOptionIgnoresTheCyclingKeys) {
    type({"x", "y", "\r"});
    start("-B");
    EXPECT_EQ(app.colourScheme, 0);
    EXPECT_EQ(app.colourAttr, COLOUR_SCHEMES[0].attrs);
}

TEST_F(StartUpTest, NoOptionsAtAllShowTheUsageAndEndOnAKey) {
    type({"x"});
    EXPECT_THROW(start(""), ProgramEnded);
    ASSERT_EQ(machine.waits.size(), 1u);
    EXPECT_TRUE(machine.waits[0].cursor.visible);
    EXPECT_EQ(rowText(1), "       ヴェルナⅡ Ver.1.05");
    EXPECT_EQ(rowText(6), "     ＜オプションリスト（詳細はマニュアル参照）　()内は規定値＞");
    EXPECT_EQ(rowText(24), "      した場合は、ｶﾚﾝﾄﾃﾞｨﾚｸﾄﾘ、起動ｵﾌﾟｼｮﾝで指定したﾃﾞｰﾀﾃﾞｨﾚｸﾄﾘの順に捜します。");
    EXPECT_EQ(console_color_at(3, 4), 14);
    EXPECT_EQ(console_color_at(4, 4), 14);
}

TEST_F(StartUpTest, InvalidOptionsEndWithTheMessage) {
    for (const auto& [line, velna] : {std::pair{"-Q", ""}, std::pair{"-B6", ""}, std::pair{"-BA", ""},
                                      std::pair{"-GZ", ""}, std::pair{"-X", "-K"}}) {
        machine.sleeps.clear();
        machine.beeps = 0;
        EXPECT_THROW(start(line, velna), ProgramEnded) << line << velna;
        ASSERT_EQ(machine.sleeps.size(), 1u) << line << velna;
        EXPECT_TRUE(shows(machine.sleeps[0], "起動オプションが不正です")) << machine.sleeps[0].line25;
        EXPECT_EQ(machine.beeps, 2);
        // Nothing more is shown: the message line is cleared and the title never came.
        EXPECT_TRUE(machine.waits.empty());
    }
}

TEST_F(StartUpTest, FileOfTheCurrentDirectoryIsReadFirst) {
    makeFile("a/DEMO1.QD3");
    makeFile("b/data/DEMO1.QD3");
    EXPECT_EQ(start("-DB-P\\DATA DEMO1"), ModeReadStartFile);
    EXPECT_EQ(app.startFileName, "DEMO1.QD3");
    EXPECT_EQ(app.fileName.str(), "DEMO1   .QD3");
    EXPECT_TRUE(machine.waits.empty());
}

TEST_F(StartUpTest, FileIsLookedForInTheDataDirectoryNext) {
    makeFile("b/data/DEMO1.QD3");
    EXPECT_EQ(start("-DB-P\\DATA DEMO1"), ModeReadStartFile);
    EXPECT_EQ(app.dataDrive.str(), "B:");
    EXPECT_EQ(app.dataDir.trimmed(), "\\DATA\\");
    EXPECT_EQ(app.startFileName, "B:\\DATA\\DEMO1.QD3");
    EXPECT_EQ(app.fileName.str(), "DEMO1   .QD3");
}

// A file named by its host path is saved back where it came from, so its
// directory becomes the data directory; a DOS path keeps the options' one.
TEST_F(StartUpTest, AFileNamedByItsHostPathMakesItsDirectoryTheDataDirectory) {
    // Too deep for the 30 bytes of the data directory: "\\DIRECT~1\\" four times.
    const std::string deep = "a/directory1/directory2/directory3/directory4";
    fs::create_directories(root / deep);
    fs::create_directories(root / "elsewhere");
    for (const char* file : {"b/data/DEMO1.QD3", "elsewhere/demo2.qd3"}) makeFile(file);
    makeFile(deep + "/demo3.qd3");
    const struct {
        std::string arg;  // host path below root, or a DOS path
        bool host;
        std::string drive;
        std::string dir;
        std::string file;  // below root
    } cases[] = {
        {"b/data/DEMO1.QD3", true, "B:", "\\DATA\\", "b/data/DEMO1.QD3"},
        {"b/data/demo1", true, "B:", "\\DATA\\", "b/data/DEMO1.QD3"},
        {"elsewhere/demo2.qd3", true, "C:", "\\", "elsewhere/demo2.qd3"},
        {deep + "/demo3.qd3", true, "C:", "\\", deep + "/demo3.qd3"},
        {"B:\\DATA\\DEMO1", false, "A:", "\\", "b/data/DEMO1.QD3"},
    };
    for (const auto& c : cases) {
        files_reset();
        drives_configure("A=" + (root / "a").string() + ";B=" + (root / "b").string(), (root / "a").string());
        setStartDefaults(printSettings);
        std::vector<std::string> hostNamed;
        const std::string line =
            command_line_from_args({"-X", c.host ? (root / c.arg).string() : c.arg}, &hostNamed);
        command_line_set(line, hostNamed);
        EXPECT_EQ(StartUp(printSettings), ModeReadStartFile) << c.arg << " " << line;
        EXPECT_EQ(app.dataDrive.str(), c.drive) << c.arg;
        EXPECT_EQ(app.dataDir.trimmed(), c.dir) << c.arg;
        std::string host;
        EXPECT_EQ(dos_to_host(app.startFileName, host), DosError::None) << app.startFileName;
        EXPECT_EQ(host, (root / c.file).string());
    }
}

// Any answer but Q to the question about a file that cannot be read starts
// the program without it.
TEST_F(StartUpTest, UnreadableFileStartsWithoutIt) {
    const struct {
        const char* file;  // made before the start, if any
        const char* commandLine;
        const char* answer;
    } cases[] = {
        {nullptr, "-X NOFILE", "R"},
        {nullptr, "-X NOFILE", "\r"},
        {nullptr, "-X NOFILE", "x"},
        // The base name has over eight characters.
        {"a/LONGNAME1.QD3", "-X LONGNAME1", "R"},
        // The directory the file is named in is not left for the data
        // directory, where a file of the name is.
        {"b/data/DEMO1.QD3", "-DB -P\\DATA -X A:\\DEMO1", "r"},
    };
    for (const auto& c : cases) {
        machine.waits.clear();
        if (c.file != nullptr) makeFile(c.file);
        type({c.answer});
        EXPECT_EQ(start(c.commandLine), ModeNew) << c.commandLine;
        ASSERT_EQ(machine.waits.size(), 1u) << c.commandLine;
        EXPECT_TRUE(shows(machine.waits[0], UNREADABLE)) << machine.waits[0].line25;
        EXPECT_EQ(app.startFileName, "") << c.commandLine;
    }
}

TEST_F(StartUpTest, QToAnUnreadableFileEnds) {
    for (const Key& answer : {Key("Q"), Key("q"), Key("ﾀ")}) {
        type({answer});
        EXPECT_THROW(start("-X NOFILE"), ProgramEnded) << answer;
    }
}

TEST_F(StartUpTest, DiskNotReadyIsRetriedUntilTheUserGivesUp) {
    drives_configure("A=" + (root / "a").string() + ";C=" + (root / "b").string(), (root / "a").string());
    type({"R", "\r", "Q"});
    EXPECT_THROW(start("-X B:DEMO1"), ProgramEnded);
    ASSERT_EQ(machine.waits.size(), 3u);
    for (const WaitView& view : machine.waits) EXPECT_TRUE(shows(view, NO_DISK)) << view.line25;
    // Two beeps before the question and the question's own.
    EXPECT_EQ(machine.beeps, 9);
}

TEST_F(StartUpTest, TemporaryDirectoryFromTheEnvironment) {
    const struct {
        const char* temp;
        const char* tmp;
        const char* dir;
    } cases[] = {
        {"C:\\TEMP", nullptr, "C:\\TEMP\\"},
        {"C:\\TEMP\\", "D:\\T", "C:\\TEMP\\"},
        {"  ", "D:\\T", "D:\\T\\"},
        {nullptr, "D:\\T", "D:\\T\\"},
    };
    for (const auto& c : cases) {
        unsetenv("TEMP");
        unsetenv("TMP");
        if (c.temp != nullptr) setenv("TEMP", c.temp, 1);
        if (c.tmp != nullptr) setenv("TMP", c.tmp, 1);
        start("-X");
        EXPECT_EQ(app.tempDir, c.dir);
    }
    setenv("TEMP", (root / "b").string().c_str(), 1);
    start("-X");
    EXPECT_EQ(app.tempDir, "B:\\");
}

}  // namespace
