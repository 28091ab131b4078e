#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "host_dir_fixture.h"
#include "platform/files_input.h"
#include "platform/files_paths.h"

namespace {

// Drive A: and C: on fresh host directories; every test starts at power-on.
class DosFiles : public ::testing::Test {
protected:
    void SetUp() override {
        files_reset();
        drives_configure("A=" + a_.path() + ";C=" + c_.path(), "/");
    }
    void TearDown() override { files_reset(); }

    std::string read_all_lines(const std::string& dos_path) {
        FileHandle handle = NO_FILE;
        EXPECT_EQ(file_open(handle, dos_path, FileMode::Input), DosError::None);
        std::string text;
        std::string line;
        while (!file_eof(handle) && file_read_line(handle, line) == DosError::None) text += line + "|";
        file_close(handle);
        return text;
    }

    std::vector<std::string> listed_names(const std::string& pattern) {
        std::vector<DirEntry> entries;
        EXPECT_EQ(dir_list(pattern, entries), DosError::None) << pattern;
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(entry.name);
        return names;
    }

    HostDir a_;
    HostDir c_;
};

using Names = std::vector<std::string>;

TEST(DriveMap, DefaultIsTheStartDirectoryOnAAndTheHomeDirectoryOnC) {
    HostDir start;
    HostDir home;
    home.make_dir("Tmp");
    files_reset();
    drives_configure("", start.path(), home.path());
    std::string host;
    EXPECT_EQ(dos_to_host("A:\\X.QD3", host), DosError::None);
    EXPECT_EQ(host, start.path() + "/X.QD3");
    EXPECT_EQ(dos_to_host("C:\\TMP", host), DosError::None);
    EXPECT_EQ(host, home.at("Tmp"));
    EXPECT_TRUE(drive_mapped('A'));
    EXPECT_FALSE(drive_mapped('B'));
    EXPECT_TRUE(drive_mapped('c'));
    // An unmapped letter below the last drive is an empty floppy drive; the
    // letters beyond do not exist, so the start-up probe stops at C:.
    EXPECT_EQ(dir_change("B:\\"), DosError::DiskNotReady);
    EXPECT_EQ(dir_change("D:\\"), DosError::DeviceUnavailable);
    int last_drive = 0;
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        const DosError e = dir_change(std::string(1, letter) + ":\\");
        if (e == DosError::None || e == DosError::DiskNotReady) {
            last_drive = letter - 'A' + 1;
            break;
        }
    }
    EXPECT_EQ(last_drive, 3);
}

TEST(DriveMap, TheHostRootIsNeverADefaultDrive) {
    HostDir home;
    const struct {
        std::string start;
        std::string home;
        std::string a;  // empty: unmapped
        std::string c;
    } cases[] = {
        {"/", home.path(), home.path(), home.path()},
        {"/./", home.path() + "/", home.path(), home.path()},
        {home.path(), "/", home.path(), ""},
        {home.path(), "", home.path(), ""},
        {"/", "/", "", ""},
    };
    for (const auto& c : cases) {
        files_reset();
        drives_configure("", c.start, c.home);
        std::string root;
        drive_root('A', root);
        EXPECT_EQ(root, c.a) << c.start << " " << c.home;
        drive_root('C', root);
        EXPECT_EQ(root, c.c) << c.start << " " << c.home;
        EXPECT_EQ(host_to_dos("/etc/passwd"), "") << c.start << " " << c.home;
    }
    // Only the user's own setting may give the whole host as a drive.
    drives_configure("C=/", "/", "/");
    EXPECT_EQ(host_to_dos("/etc/passwd"), "C:\\ETC\\PASSWD");
}

TEST(DriveMap, ADirectoryTheUserNamedBecomesTheNextDrive) {
    HostDir start;
    HostDir home;
    HostDir other;
    files_reset();
    drives_configure("", start.path(), home.path());
    EXPECT_EQ(drive_add(other.path()), 'D');
    EXPECT_EQ(host_to_dos(other.at("x.qd3")), "D:\\X.QD3");
    EXPECT_EQ(drive_add("/"), 0);
    EXPECT_EQ(drive_add(other.at("missing")), 0);
    EXPECT_FALSE(drive_mapped('E'));
    // With Z: taken the first gap is used, and a full map takes no more.
    drives_configure("A=" + start.path() + ";Z=" + home.path(), "/");
    EXPECT_EQ(drive_add(other.path()), 'B');
    std::string map;
    for (char letter = 'C'; letter < 'Z'; ++letter) map += std::string(1, letter) + "=" + other.path() + ";";
    drives_configure(map + "A=" + start.path() + ";B=" + start.path() + ";Z=" + home.path(), "/");
    EXPECT_EQ(drive_add(other.path()), 0);
}

TEST(DriveMap, TheSettingReplacesTheDefaultAndIgnoresEntriesThatAreNotLetterAndPath) {
    HostDir start;
    start.make_dir("data");
    files_reset();
    drives_configure(" b = data ; junk;Q=;C=/;zz=/x", start.path());
    std::string host;
    EXPECT_EQ(dos_to_host("B:\\DEMO1.QD3", host), DosError::None);
    EXPECT_EQ(host, start.path() + "/data/DEMO1.QD3");
    EXPECT_EQ(dos_to_host("A:\\DEMO1.QD3", host), DosError::DiskNotReady);
    EXPECT_FALSE(drive_mapped('Q'));
    EXPECT_EQ(dos_to_host("Q:\\X", host), DosError::DeviceUnavailable);
    // A mapped drive whose directory is missing is not ready either.
    drives_configure("A=" + start.at("missing"), "/");
    EXPECT_EQ(dos_to_host("A:\\X", host), DosError::DiskNotReady);
    uint64_t free_bytes = 1;
    EXPECT_EQ(disk_free('A', free_bytes), DosError::DiskNotReady);
}

TEST_F(DosFiles, EveryComponentIsFoundWhateverItsCase) {
    a_.write("Data/Sub/demo1.QD3", "x");
    const std::string expected = a_.at("Data/Sub/demo1.QD3");
    for (const char* dos : {"A:\\DATA\\SUB\\DEMO1.QD3", "a:\\data\\sub\\demo1.qd3", "A:/Data/sUb/Demo1.Qd3",
                            "A:\\DATA\\.\\SUB\\..\\SUB\\DEMO1.QD3", "\\DATA\\SUB\\DEMO1.QD3"}) {
        std::string host;
        EXPECT_EQ(dos_to_host(dos, host), DosError::None) << dos;
        EXPECT_EQ(host, expected) << dos;
    }
    ASSERT_EQ(dir_change("A:\\DATA"), DosError::None);
    std::string host;
    EXPECT_EQ(dos_to_host("SUB\\DEMO1.QD3", host), DosError::None);
    EXPECT_EQ(host, expected);
    EXPECT_EQ(dos_to_host("A:SUB\\DEMO1.QD3", host), DosError::None);
    EXPECT_EQ(host, expected);
    EXPECT_EQ(host_to_dos(expected), "A:\\DATA\\SUB\\DEMO1.QD3");
}

TEST_F(DosFiles, NewFilesAreCreatedUnderUpperCaseNamesInTheExistingDirectory) {
    a_.make_dir("Data");
    FileHandle handle = NO_FILE;
    ASSERT_EQ(file_open(handle, "a:\\data\\new1.qd3", FileMode::Output), DosError::None);
    EXPECT_EQ(file_close(handle), DosError::None);
    EXPECT_TRUE(a_.exists("Data/NEW1.QD3"));
    ASSERT_EQ(dir_make("A:\\DATA\\sub"), DosError::None);
    EXPECT_TRUE(a_.exists("Data/SUB"));
}

TEST_F(DosFiles, UnfitHostNamesAreListedAndOpenedUnderStableAliases) {
    a_.write("longername.txt", "long\r\n");
    a_.write("Long Name.qd3", "spaced\r\n");
    a_.write("DEMO.QD3", "upper\r\n");
    a_.write("demo.qd3", "lower\r\n");
    const Names expected = {"DEMO.QD3", "LONGNA~1.QD3", "DEMO~1.QD3", "LONGER~1.TXT"};
    EXPECT_EQ(listed_names("A:\\*.*"), expected);
    EXPECT_EQ(listed_names("A:\\*.*"), expected);
    EXPECT_EQ(read_all_lines("A:\\LONGER~1.TXT"), "long|");
    EXPECT_EQ(read_all_lines("A:\\longna~1.qd3"), "spaced|");
    EXPECT_EQ(read_all_lines("A:\\DEMO.QD3"), "upper|");
    EXPECT_EQ(read_all_lines("A:\\DEMO~1.QD3"), "lower|");
    EXPECT_EQ(host_to_dos(a_.at("Long Name.qd3")), "A:\\LONGNA~1.QD3");
    EXPECT_EQ(host_to_dos(a_.at("demo.qd3")), "A:\\DEMO~1.QD3");
}

TEST_F(DosFiles, JapaneseHostNamesAppearInShiftJis) {
    // "表" has a backslash as its second byte in Shift-JIS.
    a_.write(host_text(u8"データ/表.txt"), "kanji\r\n");
    a_.write(host_text(u8"smile😀.txt"), "emoji\r\n");
    EXPECT_EQ(listed_names("A:\\*.*"), (Names{"SMILE~1.TXT", "データ"}));
    EXPECT_EQ(listed_names("A:\\データ\\*.*"), (Names{"表.TXT"}));
    EXPECT_EQ(read_all_lines("A:\\データ\\表.TXT"), "kanji|");
    EXPECT_EQ(read_all_lines("A:\\SMILE~1.TXT"), "emoji|");
    FileHandle handle = NO_FILE;
    ASSERT_EQ(file_open(handle, "A:\\データ\\新規.QD3", FileMode::Output), DosError::None);
    file_close(handle);
    EXPECT_TRUE(a_.exists(host_text(u8"データ/新規.QD3")));
}

TEST_F(DosFiles, WrittenItemsAndLinesEndInCrLfAndShiftJisPassesUnchanged) {
    FileHandle handle = NO_FILE;
    ASSERT_EQ(file_open(handle, "A:\\OUT.QD3", FileMode::Output), DosError::None);
    EXPECT_EQ(file_write_items(handle, {{true, "ヴェルナ２"}}), DosError::None);
    EXPECT_EQ(file_write_items(handle, {{false, "12"}, {true, "a,b"}, {false, ""}, {false, "-.5"}}),
              DosError::None);
    EXPECT_EQ(file_write_line(handle, "plain 表"), DosError::None);
    EXPECT_EQ(file_write_items(handle, {}), DosError::None);
    EXPECT_EQ(file_close(handle), DosError::None);
    EXPECT_EQ(a_.read("OUT.QD3"), "\"ヴェルナ２\"\r\n12,\"a,b\",,-.5\r\nplain 表\r\n\r\n");

    ASSERT_EQ(file_open(handle, "A:\\OUT.QD3", FileMode::Input), DosError::None);
    std::string text;
    EXPECT_EQ(file_input_string(handle, text), DosError::None);
    EXPECT_EQ(text, "ヴェルナ２");
    double number = 0;
    EXPECT_EQ(file_input_number(handle, number), DosError::None);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(file_input_string(handle, text), DosError::None);
    EXPECT_EQ(text, "a,b");
    EXPECT_EQ(file_input_number(handle, number), DosError::None);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(file_input_number(handle, number), DosError::None);
    EXPECT_EQ(number, -0.5);
    EXPECT_EQ(file_read_line(handle, text), DosError::None);
    EXPECT_EQ(text, "plain 表");
    EXPECT_FALSE(file_eof(handle));
    EXPECT_EQ(file_read_line(handle, text), DosError::None);
    EXPECT_TRUE(file_eof(handle));
    EXPECT_EQ(file_input_string(handle, text), DosError::InputPastEnd);
    EXPECT_EQ(file_read_line(handle, text), DosError::InputPastEnd);
    EXPECT_EQ(file_close(handle), DosError::None);
}

TEST_F(DosFiles, OutputTruncatesAppendAddsAndLfOnlyFilesRead) {
    a_.write("LOG.TXT", "old line\nsecond");
    EXPECT_EQ(read_all_lines("A:\\LOG.TXT"), "old line|second|");
    FileHandle handle = NO_FILE;
    ASSERT_EQ(file_open(handle, "A:\\LOG.TXT", FileMode::Append), DosError::None);
    file_write_line(handle, "added");
    file_close(handle);
    EXPECT_EQ(a_.read("LOG.TXT"), "old line\nsecondadded\r\n");
    ASSERT_EQ(file_open(handle, "A:\\LOG.TXT", FileMode::Output), DosError::None);
    file_write_line(handle, "new");
    file_close(handle);
    EXPECT_EQ(a_.read("LOG.TXT"), "new\r\n");
    ASSERT_EQ(file_open(handle, "A:\\FRESH.TXT", FileMode::Append), DosError::None);
    file_close(handle);
    EXPECT_TRUE(a_.exists("FRESH.TXT"));
}

TEST_F(DosFiles, ACtrlZEndsTheTextOfADosFile) {
    a_.write("OLD.DAT", "1,2\r\n\x1A garbage\r\n");
    EXPECT_EQ(read_all_lines("A:\\OLD.DAT"), "1,2|");
    std::string text = "left over";
    EXPECT_EQ(file_read_text("A:\\OLD.DAT", text), DosError::None);
    EXPECT_EQ(text, "1,2\r\n");
    MemoryReader memory("1,2\r\n\x1A garbage\r\n");
    std::string line;
    EXPECT_EQ(read_line(memory, line), DosError::None);
    EXPECT_EQ(line, "1,2");
    EXPECT_EQ(read_line(memory, line), DosError::InputPastEnd);
    EXPECT_EQ(file_read_text("A:\\NONE.DAT", text), DosError::FileNotFound);
    // A whole read takes a handle only for its length.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(file_read_text("A:\\OLD.DAT", text), DosError::None);
}

// Lines are taken from the read buffer a span at a time, so every way a
// line, its end or the Ctrl-Z can fall across the edge of a buffer must read
// as the bytes say: each line end that is a CR, LF or CR LF, lines longer
// than a buffer, and the text cut at the first Ctrl-Z.
TEST_F(DosFiles, LinesAndTextReadTheSameWhereverTheBufferEnds) {
    std::mt19937 random(4096);
    for (int trial = 0; trial < 40; ++trial) {
        std::string bytes;
        std::vector<std::string> lines;
        std::vector<std::size_t> lineEnds;  // the offset after each line's end
        const std::size_t size = 3000 + random() % 14000;
        while (bytes.size() < size) {
            // An empty line after a lone CR would make its end a CR LF.
            const bool afterCr = !bytes.empty() && bytes.back() == '\r';
            std::string line(random() % 5 == 0 ? random() % 6000 : afterCr + random() % 80, 'x');
            for (char& c : line) c = static_cast<char>(' ' + random() % 90);
            bytes += line + std::array<const char*, 3>{"\r", "\n", "\r\n"}[random() % 3];
            lines.push_back(line);
            lineEnds.push_back(bytes.size());
        }
        std::string text = bytes;
        if (trial % 2 == 1) {
            // A Ctrl-Z at the start of a line, often in a later buffer.
            const std::size_t kept = lines.size() / 2 + random() % (lines.size() / 2);
            text = bytes.substr(0, lineEnds[kept - 1]);
            bytes = text + "\x1A rest\r\n" + bytes.substr(text.size());
            lines.resize(kept);
        }
        a_.write("LINES.TXT", bytes);
        std::string expected;
        for (const std::string& line : lines) expected += line + "|";
        ASSERT_EQ(read_all_lines("A:\\LINES.TXT"), expected) << trial;
        std::string whole;
        ASSERT_EQ(file_read_text("A:\\LINES.TXT", whole), DosError::None);
        ASSERT_EQ(whole, text) << trial;
    }
}

// Mixed reading as the reader of the older data files does it: items, then
// the rest of the line skipped as a whole line.
TEST_F(DosFiles, ItemsAfterALineReadStartAfreshAndStillMeetTheEnd) {
    a_.write("MIX.DAT", "1,\r\n");
    FileHandle handle = NO_FILE;
    ASSERT_EQ(file_open(handle, "A:\\MIX.DAT", FileMode::Input), DosError::None);
    std::string text;
    EXPECT_EQ(file_input_string(handle, text), DosError::None);
    EXPECT_EQ(text, "1");
    EXPECT_EQ(file_read_line(handle, text), DosError::None);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(file_eof(handle));
    EXPECT_EQ(file_input_string(handle, text), DosError::InputPastEnd);
    file_close(handle);
}

TEST_F(DosFiles, HandlesAreCheckedForNumberModeAndCount) {
    std::string text;
    double number = 0;
    EXPECT_EQ(file_read_line(NO_FILE, text), DosError::BadFileNumber);
    EXPECT_EQ(file_input_number(99, number), DosError::BadFileNumber);
    EXPECT_EQ(file_write_line(0, "x"), DosError::BadFileNumber);
    EXPECT_EQ(file_close(3), DosError::BadFileNumber);
    FileHandle out = NO_FILE;
    ASSERT_EQ(file_open(out, "A:\\W.TXT", FileMode::Output), DosError::None);
    EXPECT_EQ(file_read_line(out, text), DosError::BadFileMode);
    FileHandle in = NO_FILE;
    ASSERT_EQ(file_open(in, "A:\\W.TXT", FileMode::Input), DosError::None);
    EXPECT_NE(in, out);
    EXPECT_EQ(file_write_line(in, "x"), DosError::BadFileMode);
    std::vector<FileHandle> handles;
    FileHandle handle = NO_FILE;
    while (file_open(handle, "A:\\W.TXT", FileMode::Input) == DosError::None) handles.push_back(handle);
    EXPECT_EQ(file_open(handle, "A:\\W.TXT", FileMode::Input), DosError::TooManyFiles);
    EXPECT_EQ(handle, NO_FILE);
    EXPECT_EQ(handles.size() + 2, 15u);
    file_close_all();
    EXPECT_EQ(file_close(in), DosError::BadFileNumber);
    EXPECT_EQ(file_open(handle, "A:\\W.TXT", FileMode::Input), DosError::None);
}

struct FailureCase {
    const char* what;
    DosError (*operation)();
    DosError expected;
};

FileHandle g_handle = NO_FILE;

TEST_F(DosFiles, FailuresBecomeTheirDosNumbers) {
    a_.write("DATA/FILE.TXT", "x");
    a_.write("RO.TXT", "read only");
    chmod(a_.at("RO.TXT").c_str(), 0444);
    c_.write("C.TXT", "c");
    const FailureCase cases[] = {
        {"missing file", [] { return file_open(g_handle, "A:\\NOSUCH.TXT", FileMode::Input); },
         DosError::FileNotFound},
        {"missing dir", [] { return file_open(g_handle, "A:\\NODIR\\X.TXT", FileMode::Output); },
         DosError::PathNotFound},
        {"file as dir", [] { return file_open(g_handle, "A:\\DATA\\FILE.TXT\\X", FileMode::Input); },
         DosError::PathNotFound},
        {"unmapped", [] { return file_open(g_handle, "B:\\X.TXT", FileMode::Input); },
         DosError::DiskNotReady},
        {"no such drive", [] { return file_open(g_handle, "Z:\\X.TXT", FileMode::Input); },
         DosError::DeviceUnavailable},
        {"long base", [] { return file_open(g_handle, "A:\\ABCDEFGHI.TXT", FileMode::Output); },
         DosError::BadFileName},
        {"long dir", [] { return file_open(g_handle, "A:\\LONGDIRNAME\\X", FileMode::Output); },
         DosError::BadFileName},
        {"wildcard", [] { return file_open(g_handle, "A:\\*.TXT", FileMode::Input); }, DosError::BadFileName},
        {"blank", [] { return file_open(g_handle, "A:\\MY FILE.TXT", FileMode::Output); },
         DosError::BadFileName},
        {"no name", [] { return file_open(g_handle, "A:\\", FileMode::Output); }, DosError::BadFileName},
        {"empty", [] { return file_open(g_handle, "", FileMode::Input); }, DosError::BadFileName},
        {"dir as file", [] { return file_open(g_handle, "A:\\DATA", FileMode::Input); },
         DosError::PathFileAccessError},
        {"read-only out", [] { return file_open(g_handle, "A:\\RO.TXT", FileMode::Output); },
         DosError::PermissionDenied},
        {"read-only append", [] { return file_open(g_handle, "A:\\RO.TXT", FileMode::Append); },
         DosError::PermissionDenied},
        {"read-only delete", [] { return file_delete("A:\\RO.TXT"); }, DosError::PermissionDenied},
        {"delete missing", [] { return file_delete("A:\\NOSUCH.TXT"); }, DosError::FileNotFound},
        {"delete dir", [] { return file_delete("A:\\DATA"); }, DosError::PathFileAccessError},
        {"rename missing", [] { return file_rename("A:\\NOSUCH.TXT", "A:\\N.TXT"); }, DosError::FileNotFound},
        {"rename onto", [] { return file_rename("A:\\RO.TXT", "A:\\data\\file.txt"); },
         DosError::FileAlreadyExists},
        {"rename drives", [] { return file_rename("C:\\C.TXT", "A:\\C.TXT"); }, DosError::RenameAcrossDisks},
        {"rename long", [] { return file_rename("C:\\C.TXT", "C:\\CCCCCCCCC.TXT"); }, DosError::BadFileName},
        {"mkdir exists", [] { return dir_make("A:\\DATA"); }, DosError::PathFileAccessError},
        {"chdir missing", [] { return dir_change("A:\\NODIR"); }, DosError::PathNotFound},
        {"chdir file", [] { return dir_change("A:\\RO.TXT"); }, DosError::PathNotFound},
        {"list missing",
         [] {
             std::vector<DirEntry> entries;
             return dir_list("A:\\NODIR\\*.*", entries);
         },
         DosError::PathNotFound},
        {"bad pattern",
         [] {
             std::vector<DirEntry> entries;
             return dir_list("A:\\*.*.*", entries);
         },
         DosError::BadFileName},
    };
    for (const auto& c : cases) {
        g_handle = 7;
        EXPECT_EQ(c.operation(), c.expected) << c.what;
        EXPECT_TRUE(g_handle == 7 || g_handle == NO_FILE) << c.what;
        file_close_all();
    }
    EXPECT_EQ(a_.read("RO.TXT"), "read only");
    EXPECT_EQ(a_.read("DATA/FILE.TXT"), "x");
    EXPECT_TRUE(c_.exists("C.TXT"));
}

TEST_F(DosFiles, AFullDiskIsReportedByTheWriteThatMetIt) {
    drives_configure("A=/dev", "/");
    FileHandle handle = NO_FILE;
    ASSERT_EQ(file_open(handle, "A:\\FULL", FileMode::Output), DosError::None);
    EXPECT_EQ(file_write_line(handle, "x"), DosError::DiskFull);
    file_close(handle);
}

TEST_F(DosFiles, AReadOnlyDirectoryRefusesNewFiles) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only directories";
    a_.make_dir("LOCKED");
    chmod(a_.at("LOCKED").c_str(), 0555);
    FileHandle handle = NO_FILE;
    EXPECT_EQ(file_open(handle, "A:\\LOCKED\\NEW.TXT", FileMode::Output), DosError::PermissionDenied);
    EXPECT_EQ(dir_make("A:\\LOCKED\\SUB"), DosError::PermissionDenied);
}

TEST_F(DosFiles, CurrentDirectoriesAreKeptPerDriveAndBareDriveSelectsIt) {
    a_.make_dir("Data/Sub");
    c_.make_dir("Tmp");
    EXPECT_EQ(drive_current(), 'A');
    EXPECT_EQ(dir_current(), "A:\\");
    ASSERT_EQ(dir_change("a:\\data"), DosError::None);
    ASSERT_EQ(dir_change("sub"), DosError::None);
    EXPECT_EQ(dir_current(), "A:\\DATA\\SUB");
    ASSERT_EQ(dir_change(".."), DosError::None);
    EXPECT_EQ(dir_current('A'), "A:\\DATA");
    ASSERT_EQ(dir_change("C:\\TMP"), DosError::None);
    EXPECT_EQ(drive_current(), 'A');
    EXPECT_EQ(dir_current('C'), "C:\\TMP");
    EXPECT_EQ(dir_change("B:"), DosError::DiskNotReady);
    EXPECT_EQ(drive_current(), 'A');
    ASSERT_EQ(dir_change("c:"), DosError::None);
    EXPECT_EQ(drive_current(), 'C');
    FileHandle handle = NO_FILE;
    ASSERT_EQ(file_open(handle, "HERE.TXT", FileMode::Output), DosError::None);
    file_close(handle);
    EXPECT_TRUE(c_.exists("Tmp/HERE.TXT"));
    ASSERT_EQ(file_open(handle, "\\ROOT.TXT", FileMode::Output), DosError::None);
    file_close(handle);
    EXPECT_TRUE(c_.exists("ROOT.TXT"));
    files_reset();
    EXPECT_EQ(drive_current(), 'A');
    EXPECT_EQ(dir_current('C'), "C:\\");
}

TEST_F(DosFiles, ListingsMatchPatternsAgainstDosNames) {
    a_.write("demo1.qd3", "");
    a_.write("DEMO2.QD3", "");
    a_.write("notes.txt", "");
    a_.write("README", "");
    a_.write(".hidden.qd3", "");
    a_.write("longer_name.qd3", "");
    a_.make_dir("Sub.dir");
    mkfifo(a_.at("PIPE.QD3").c_str(), 0600);
    EXPECT_EQ(listed_names("A:\\*.QD3"), (Names{"DEMO2.QD3", "DEMO1.QD3", "LONGER~1.QD3"}));
    EXPECT_EQ(listed_names("A:\\*.*"),
              (Names{"DEMO2.QD3", "README", "SUB.DIR", "DEMO1.QD3", "LONGER~1.QD3", "NOTES.TXT"}));
    EXPECT_EQ(listed_names("A:\\"), listed_names("A:\\*.*"));
    EXPECT_EQ(listed_names("a:\\demo?.*"), (Names{"DEMO2.QD3", "DEMO1.QD3"}));
    EXPECT_EQ(listed_names("A:\\*"), (Names{"README"}));
    EXPECT_EQ(listed_names("A:\\SUB.DIR\\*.*"), Names{});
}

TEST_F(DosFiles, ListingsGiveSizeDateTimeAndAttributes) {
    a_.write("DATA.QD3", "12345");
    a_.write("LOCKED.QD3", "");
    chmod(a_.at("LOCKED.QD3").c_str(), 0444);
    a_.make_dir("SUB");
    std::tm local{};
    local.tm_year = 1999 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 31;
    local.tm_hour = 23;
    local.tm_min = 58;
    local.tm_sec = 30;
    local.tm_isdst = -1;
    const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    utimensat(AT_FDCWD, a_.at("DATA.QD3").c_str(), times, 0);
    const timespec old_times[2] = {{0, 0}, {0, 0}};
    utimensat(AT_FDCWD, a_.at("SUB").c_str(), old_times, 0);
    std::vector<DirEntry> entries;
    ASSERT_EQ(dir_list("A:\\*.*", entries), DosError::None);
    ASSERT_EQ(entries.size(), 3u);
    const DirEntry& data = entries[0];
    EXPECT_EQ(data.name, "DATA.QD3");
    EXPECT_EQ(data.size_bytes, 5u);
    EXPECT_EQ(data.attributes, ATTR_ARCHIVE);
    EXPECT_EQ((std::vector<int>{data.year, data.month, data.day, data.hour, data.minute, data.second}),
              (std::vector<int>{1999, 12, 31, 23, 58, 30}));
    EXPECT_EQ(entries[1].name, "LOCKED.QD3");
    EXPECT_EQ(entries[1].attributes, ATTR_ARCHIVE | ATTR_READ_ONLY);
    EXPECT_EQ(entries[2].name, "SUB");
    EXPECT_EQ(entries[2].attributes, ATTR_DIRECTORY);
    // Host times before 1980 cannot be shown by DOS.
    EXPECT_EQ(entries[2].year, 1980);
    EXPECT_EQ(entries[2].month, 1);
}

TEST_F(DosFiles, RenameAndDeleteWorkOnTheHostFilesBehindDosNames) {
    a_.write("data/old name.txt", "content");
    ASSERT_EQ(file_rename("A:\\DATA\\OLDNAM~1.TXT", "a:\\data\\new.txt"), DosError::None);
    EXPECT_FALSE(a_.exists("data/old name.txt"));
    EXPECT_EQ(a_.read("data/NEW.TXT"), "content");
    ASSERT_EQ(file_rename("A:\\DATA\\NEW.TXT", "A:\\MOVED.TXT"), DosError::None);
    EXPECT_EQ(a_.read("MOVED.TXT"), "content");
    // Only the case differs: the same file to DOS, so nothing happens.
    a_.write("lower.txt", "l");
    EXPECT_EQ(file_rename("A:\\LOWER.TXT", "A:\\lower.TXT"), DosError::None);
    EXPECT_TRUE(a_.exists("lower.txt"));
    ASSERT_EQ(file_delete("a:\\moved.txt"), DosError::None);
    EXPECT_FALSE(a_.exists("MOVED.TXT"));
    EXPECT_EQ(file_delete("A:\\MOVED.TXT"), DosError::FileNotFound);
}

// A typed path never leaves its drive: the host above a drive's root and
// host paths are refused with the path number, whatever the operation.
struct RefusalCase {
    const char* what;
    DosError (*operation)();
};

TEST_F(DosFiles, PathsThatWouldLeaveTheirDriveAreRefused) {
    a_.write("DATA/FILE.TXT", "x");
    a_.write("etc/passwd", "a's own");
    const RefusalCase cases[] = {
        {"above root", [] { return file_open(g_handle, "A:\\..\\X.TXT", FileMode::Input); }},
        {"far above",
         [] { return file_open(g_handle, "A:\\DATA\\..\\..\\..\\ETC\\PASSWD", FileMode::Input); }},
        {"above root out", [] { return file_open(g_handle, "A:\\..\\X.TXT", FileMode::Output); }},
        {"host path", [] { return file_open(g_handle, "/etc/passwd", FileMode::Input); }},
        {"host path out", [] { return file_open(g_handle, "/tmp/x.txt", FileMode::Output); }},
        {"host root", [] { return file_open(g_handle, "/", FileMode::Input); }},
        {"delete above", [] { return file_delete("A:\\..\\ETC\\PASSWD"); }},
        {"delete host", [] { return file_delete("/etc/passwd"); }},
        {"rename from above", [] { return file_rename("A:\\..\\X.TXT", "A:\\Y.TXT"); }},
        {"rename to above", [] { return file_rename("A:\\DATA\\FILE.TXT", "A:\\..\\FILE.TXT"); }},
        {"rename to host", [] { return file_rename("A:\\DATA\\FILE.TXT", "/tmp/FILE.TXT"); }},
        {"mkdir above", [] { return dir_make("A:\\..\\NEW"); }},
        {"chdir above", [] { return dir_change("A:\\.."); }},
        {"chdir host", [] { return dir_change("/usr"); }},
        {"relative above", [] { return dir_change("..\\.."); }},
        {"list above",
         [] {
             std::vector<DirEntry> entries;
             return dir_list("A:\\..\\*.*", entries);
         }},
        {"list host",
         [] {
             std::vector<DirEntry> entries;
             return dir_list("/usr/bin/*.*", entries);
         }},
        {"host of above",
         [] {
             std::string host;
             return dos_to_host("C:\\..\\..", host);
         }},
    };
    for (const auto& c : cases) {
        g_handle = 7;
        EXPECT_EQ(c.operation(), DosError::PathFileAccessError) << c.what;
        EXPECT_TRUE(g_handle == 7 || g_handle == NO_FILE) << c.what;
        file_close_all();
    }
    EXPECT_EQ(a_.read("DATA/FILE.TXT"), "x");
    EXPECT_EQ(dir_current('A'), "A:\\");
    // Forward slashes after a drive, and ".." that stays inside it, are DOS.
    std::string host;
    EXPECT_EQ(dos_to_host("A:/etc/passwd", host), DosError::None);
    EXPECT_EQ(host, a_.at("etc/passwd"));
    EXPECT_EQ(dos_to_host("A:\\DATA\\..\\ETC\\PASSWD", host), DosError::None);
    EXPECT_EQ(host, a_.at("etc/passwd"));
}

TEST_F(DosFiles, RenameNeverReplacesWhatIsAtTheNewName) {
    a_.write("OLD.TXT", "old");
    a_.write("TAKEN.TXT", "taken");
    ASSERT_EQ(symlink(a_.at("nowhere").c_str(), a_.at("LINK.TXT").c_str()), 0);
    EXPECT_EQ(file_rename("A:\\OLD.TXT", "A:\\TAKEN.TXT"), DosError::FileAlreadyExists);
    EXPECT_EQ(file_rename("A:\\OLD.TXT", "A:\\LINK.TXT"), DosError::FileAlreadyExists);
    // A name taken after the program looked is refused by the host itself.
    EXPECT_EQ(host_rename_no_replace(a_.at("OLD.TXT"), a_.at("TAKEN.TXT")), EEXIST);
    EXPECT_EQ(host_rename_no_replace(a_.at("OLD.TXT"), a_.at("LINK.TXT")), EEXIST);
    EXPECT_EQ(a_.read("OLD.TXT"), "old");
    EXPECT_EQ(a_.read("TAKEN.TXT"), "taken");
    EXPECT_FALSE(a_.exists("nowhere"));
    EXPECT_EQ(host_rename_no_replace(a_.at("OLD.TXT"), a_.at("NEW.TXT")), 0);
    EXPECT_EQ(a_.read("NEW.TXT"), "old");
}

TEST_F(DosFiles, FreeSpaceOfAMappedDrive) {
    uint64_t free_bytes = 0;
    EXPECT_EQ(disk_free('A', free_bytes), DosError::None);
    EXPECT_GT(free_bytes, 0u);
    EXPECT_EQ(disk_free(0, free_bytes), DosError::None);
    EXPECT_EQ(disk_free('B', free_bytes), DosError::DiskNotReady);
    EXPECT_EQ(free_bytes, 0u);
}

TEST_F(DosFiles, HostPathsOutsideEveryDriveHaveNoDosPath) {
    drives_configure("A=" + a_.path(), "/");
    EXPECT_EQ(host_to_dos("/etc/passwd"), "");
    EXPECT_EQ(host_to_dos(a_.path()), "A:\\");
    EXPECT_EQ(host_to_dos(a_.at("sub/../new file.txt")), "A:\\NEW FILE.TXT");
}

}  // namespace
