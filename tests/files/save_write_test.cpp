// Writing the document into its file: the bytes, replacing a file, and the
// failures that must leave the old file as it was.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/data_file_fixture.h"
#include "files/save_screen_checks.h"
#include "files/save_screen_write.h"

namespace {

using datafile_test::DataFileTest;
using datafile_test::fixtureBytes;
using datafile_test::smallDocument;

class SaveWrite : public DataFileTest {
protected:
    std::vector<std::string> hostNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A document too large for a small disk: many rows of long numbers.
    static Document largeDocument() {
        Document d = smallDocument();
        resizeTable(400, d);
        for (int row = 1; row <= 400; ++row)
            for (int k = 0; k <= d.seriesCount; ++k)
                d.dataTable[row][k] = 1.234567f * static_cast<float>(row);
        return d;
    }
};

TEST_F(SaveWrite, ANewFileHoldsTheWholeDocumentAndNothingElseIsLeft) {
    ASSERT_EQ(saveDocumentFile("A:\\", "SMALL.QD3", smallDocument()), DosError::None);
    EXPECT_EQ(dir.read("SMALL.QD3"), fixtureBytes("SMALL.QD3"));
    EXPECT_EQ(hostNames(), std::vector<std::string>{"SMALL.QD3"});
}

TEST_F(SaveWrite, AnExistingFileIsReplacedUnderItsHostName) {
    // Host names the machine shows in another form: in lower case, and
    // under an alias.
    dir.write("small.qd3", "old");
    dir.write("A Long Name.qd3", "old");
    ASSERT_EQ(saveDocumentFile("A:\\", "SMALL.QD3", smallDocument()), DosError::None);
    ASSERT_EQ(saveDocumentFile("A:\\", "ALONGN~1.QD3", smallDocument()), DosError::None);
    EXPECT_EQ(dir.read("small.qd3"), fixtureBytes("SMALL.QD3"));
    EXPECT_EQ(dir.read("A Long Name.qd3"), fixtureBytes("SMALL.QD3"));
    EXPECT_EQ(hostNames(), (std::vector<std::string>{"A Long Name.qd3", "small.qd3"}));
}

TEST_F(SaveWrite, AReadOnlyFileIsRefusedAndKept) {
    dir.write("KEEP.QD3", "old");
    ASSERT_EQ(chmod(dir.at("KEEP.QD3").c_str(), 0444), 0);
    EXPECT_EQ(saveDocumentFile("A:\\", "KEEP.QD3", smallDocument()), DosError::PermissionDenied);
    EXPECT_EQ(dir.read("KEEP.QD3"), "old");
    EXPECT_EQ(hostNames(), std::vector<std::string>{"KEEP.QD3"});
}

TEST_F(SaveWrite, ADiskThatFillsUpLeavesTheOldFileWhole) {
    dir.write("KEEP.QD3", "old");
    // The host stops files at 2000 bytes, as a full disk would.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const rlimit small{2000, old.rlim_max};
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const DosError error = saveDocumentFile("A:\\", "KEEP.QD3", largeDocument());
    const DosError fresh = saveDocumentFile("A:\\", "NEW.QD3", largeDocument());
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, DosError::DiskFull);
    EXPECT_EQ(fresh, DosError::DiskFull);
    EXPECT_EQ(dir.read("KEEP.QD3"), "old");
    // Neither the cut-off new file nor the passing one stays behind.
    EXPECT_EQ(hostNames(), std::vector<std::string>{"KEEP.QD3"});
}

TEST_F(SaveWrite, PassingNamesInUseAreLeftAlone) {
    dir.write("@~SAVE00.$$$", "someone's");
    ASSERT_EQ(saveDocumentFile("A:\\", "SMALL.QD3", smallDocument()), DosError::None);
    EXPECT_EQ(dir.read("@~SAVE00.$$$"), "someone's");
    EXPECT_EQ(dir.read("SMALL.QD3"), fixtureBytes("SMALL.QD3"));
    EXPECT_EQ(hostNames(), (std::vector<std::string>{"@~SAVE00.$$$", "SMALL.QD3"}));
}

TEST_F(SaveWrite, NamesTheDiskRefusesAreFileNameErrors) {
    // A name of spaces only keeps nothing but its extension.
    const std::string blank(DATA_FILE_EXTENSION);
    const std::string tooLong = "ABCDEFGHI.QD3";
    for (const std::string& name : {blank, tooLong}) {
        const DosError error = saveDocumentFile("A:\\", name, smallDocument());
        EXPECT_EQ(saveErrorMessage(dosErrorNumber(error)), "ファイル名が不適切です ....") << name;
    }
    EXPECT_TRUE(hostNames().empty());
}

TEST_F(SaveWrite, ADirectoryOfTheNameIsNotReplaced) {
    dir.make_dir("SUB.QD3");
    EXPECT_EQ(saveDocumentFile("A:\\", "SUB.QD3", smallDocument()), DosError::PathFileAccessError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.at("SUB.QD3")));
    EXPECT_EQ(hostNames(), std::vector<std::string>{"SUB.QD3"});
}

}  // namespace
