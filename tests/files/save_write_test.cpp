// Writing the document into its file: the bytes, replacing a file, what a
// planted link or file and the left-overs of a save cut short can do, and
// the failures that must leave the old file as it was.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "document/data_file_fixture.h"
#include "files/save_screen_checks.h"
#include "files/save_screen.h"
#include "platform/files_paths.h"
#include "platform/files_replace.h"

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

// Names of passing files chosen by the test, one after another.
class FixedPassingNames {
public:
    explicit FixedPassingNames(std::vector<std::string> parts) : parts_(std::move(parts)) {
        passing_names_from([this] { return parts_.at(std::min(next_++, parts_.size() - 1)); });
    }
    ~FixedPassingNames() { passing_names_from(nullptr); }
    FixedPassingNames(const FixedPassingNames&) = delete;
    FixedPassingNames& operator=(const FixedPassingNames&) = delete;

private:
    std::vector<std::string> parts_;
    size_t next_ = 0;
};

const std::string LINK_NAME = ".velna-save-aaaaaaaaaaaa";
const std::string FILE_NAME = ".velna-save-bbbbbbbbbbbb";

TEST_F(SaveWrite, APlantedLinkOrFileAtAPassingNameIsNeverWrittenThrough) {
    const FixedPassingNames names({"aaaaaaaaaaaa", "bbbbbbbbbbbb", "cccccccccccc"});
    dir.write("OLD.QD3", "old");
    dir.write("victim", "victim's");
    // One link leads nowhere yet, so that writing through it would make the
    // file; the other leads to a file that writing would change.
    ASSERT_EQ(symlink(dir.at("made").c_str(), dir.at(LINK_NAME).c_str()), 0);
    dir.write(FILE_NAME, "someone's");
    ASSERT_EQ(saveDocumentFile("A:\\", "OLD.QD3", smallDocument()), DosError::None);
    EXPECT_EQ(dir.read("OLD.QD3"), fixtureBytes("SMALL.QD3"));
    EXPECT_FALSE(dir.exists("made"));
    EXPECT_EQ(dir.read(FILE_NAME), "someone's");
    EXPECT_EQ(dir.read("victim"), "victim's");
    EXPECT_EQ(hostNames(), (std::vector<std::string>{LINK_NAME, FILE_NAME, "OLD.QD3", "victim"}));

    ASSERT_EQ(unlink(dir.at(LINK_NAME).c_str()), 0);
    ASSERT_EQ(symlink(dir.at("victim").c_str(), dir.at(LINK_NAME).c_str()), 0);
    const FixedPassingNames again({"aaaaaaaaaaaa", "bbbbbbbbbbbb", "dddddddddddd"});
    ASSERT_EQ(saveDocumentFile("A:\\", "NEW.QD3", smallDocument()), DosError::None);
    EXPECT_EQ(dir.read("victim"), "victim's");
    EXPECT_EQ(dir.read("NEW.QD3"), fixtureBytes("SMALL.QD3"));
}

TEST_F(SaveWrite, WhenEveryPassingNameIsTakenNothingIsWritten) {
    const FixedPassingNames names({"aaaaaaaaaaaa"});
    dir.write("OLD.QD3", "old");
    ASSERT_EQ(symlink(dir.at("made").c_str(), dir.at(LINK_NAME).c_str()), 0);
    EXPECT_EQ(saveDocumentFile("A:\\", "OLD.QD3", smallDocument()), DosError::FileAlreadyExists);
    EXPECT_EQ(dir.read("OLD.QD3"), "old");
    EXPECT_FALSE(dir.exists("made"));
}

TEST_F(SaveWrite, TheNewFileKeepsThePermissionsOfTheOldOne) {
    const mode_t oldMask = umask(022);
    dir.write("SHARED.QD3", "old");
    dir.write("PRIVATE.QD3", "old");
    ASSERT_EQ(chmod(dir.at("SHARED.QD3").c_str(), 0664), 0);
    ASSERT_EQ(chmod(dir.at("PRIVATE.QD3").c_str(), 0600), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(dir.at("SHARED.QD3").c_str(), 1234, 5678), 0);
    }
    for (const char* name : {"SHARED.QD3", "PRIVATE.QD3", "NEW.QD3"})
        ASSERT_EQ(saveDocumentFile("A:\\", name, smallDocument()), DosError::None) << name;
    umask(oldMask);
    const auto modeOf = [this](const std::string& name) {
        struct stat info {};
        EXPECT_EQ(stat(dir.at(name).c_str(), &info), 0) << name;
        return info;
    };
    EXPECT_EQ(modeOf("SHARED.QD3").st_mode & 07777, 0664u);
    EXPECT_EQ(modeOf("PRIVATE.QD3").st_mode & 07777, 0600u);
    // A new file is made as the user's umask makes new files.
    EXPECT_EQ(modeOf("NEW.QD3").st_mode & 07777, 0644u);
    if (root) {
        EXPECT_EQ(modeOf("SHARED.QD3").st_uid, 1234u);
        EXPECT_EQ(modeOf("SHARED.QD3").st_gid, 5678u);
    }
    EXPECT_EQ(dir.read("SHARED.QD3"), fixtureBytes("SMALL.QD3"));
}

TEST_F(SaveWrite, AUsersLinkStaysAndTheFileItNamesIsReplaced) {
    dir.write("real/DATA.QD3", "old");
    ASSERT_EQ(symlink(dir.at("real/DATA.QD3").c_str(), dir.at("LINKED.QD3").c_str()), 0);
    ASSERT_EQ(saveDocumentFile("A:\\", "LINKED.QD3", smallDocument()), DosError::None);
    struct stat info {};
    ASSERT_EQ(lstat(dir.at("LINKED.QD3").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(dir.read("real/DATA.QD3"), fixtureBytes("SMALL.QD3"));
    EXPECT_EQ(hostNames(), (std::vector<std::string>{"LINKED.QD3", "real"}));
}

TEST_F(SaveWrite, LeftOversAreNeverListedAndTheNextSaveRemovesTheOldOnes) {
    const std::string stale = ".velna-save-000000000old";
    const std::string young = ".velna-save-0000000young";
    const std::string staleLink = ".velna-save-0000000alink";
    const std::string other = ".velna-save-notours";
    for (const std::string& name : {stale, young, other}) dir.write(name, "left over");
    ASSERT_EQ(symlink(dir.at("nowhere").c_str(), dir.at(staleLink).c_str()), 0);
    const std::time_t now = std::time(nullptr);
    for (const auto& [name, age] : {std::pair{stale, 11 * 60}, {young, 9 * 60}, {other, 3600}}) {
        const timeval times[2] = {{now - age, 0}, {now - age, 0}};
        ASSERT_EQ(utimes(dir.at(name).c_str(), times), 0) << name;
    }
    const timeval linkTimes[2] = {{now - 3600, 0}, {now - 3600, 0}};
    ASSERT_EQ(lutimes(dir.at(staleLink).c_str(), linkTimes), 0);
    dir.write("KEEP.QD3", "old");

    std::vector<DirEntry> entries;
    ASSERT_EQ(dir_list("A:\\*.*", entries), DosError::None);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "KEEP.QD3");
    // Nor has any of them a DOS name by which a path could reach it.
    std::vector<HostEntry> hostEntries;
    ASSERT_EQ(host_directory_entries(dir.path(), hostEntries), DosError::None);
    std::vector<std::string> named;
    for (const HostEntry& entry : hostEntries) named.push_back(entry.host_name);
    EXPECT_EQ(named, (std::vector<std::string>{other, "KEEP.QD3"}));

    ASSERT_EQ(saveDocumentFile("A:\\", "KEEP.QD3", smallDocument()), DosError::None);
    // Only the program's own files older than ten minutes go: a younger one
    // may be another save in progress.
    EXPECT_EQ(hostNames(), (std::vector<std::string>{staleLink, young, other, "KEEP.QD3"}));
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
