// Deleted files go to the freedesktop.org Trash with the record a desktop
// reads to put them back.

#include "platform/files_trash.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <regex>
#include <string>

#include "host_dir_fixture.h"
#include "platform/files.h"

namespace {

std::string real(const std::string& path) {
    char buffer[PATH_MAX] = {};
    return realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : std::string();
}

// A record as a desktop reads it: the group, an encoded Path and a local
// date of the form 2024-01-02T09:05:30.
void expectRecord(const std::string& record, const std::string& path_value) {
    static const std::regex form(
        "\\[Trash Info\\]\nPath=([^\n]*)\nDeletionDate=(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)\n");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(record, parts, form)) << record;
    EXPECT_EQ(parts[1].str(), trash_path_value(path_value));
    std::tm when{};
    ASSERT_NE(strptime(parts[2].str().c_str(), "%Y-%m-%dT%H:%M:%S", &when), nullptr);
    when.tm_isdst = -1;
    EXPECT_LE(std::abs(std::difftime(std::mktime(&when), std::time(nullptr))), 60.0);
}

TEST(TrashRecord, PathsAreEncodedAsInUrlsAndDatesAreLocal) {
    const struct {
        std::string path;
        std::string value;
    } cases[] = {
        {"/home/u/DATA/DEMO1.QD3", "/home/u/DATA/DEMO1.QD3"},
        {"/tmp/a b/100%.txt", "/tmp/a%20b/100%25.txt"},
        {"DATA/x~y_z-1.QD3", "DATA/x~y_z-1.QD3"},
        {host_text(u8"/d/データ#?.txt"), "/d/%E3%83%87%E3%83%BC%E3%82%BF%23%3F.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(trash_path_value(c.path), c.value) << c.path;

    std::tm deleted{};
    deleted.tm_year = 2024 - 1900;
    deleted.tm_mon = 0;
    deleted.tm_mday = 2;
    deleted.tm_hour = 9;
    deleted.tm_min = 5;
    deleted.tm_sec = 30;
    EXPECT_EQ(trash_info_text("/a b", deleted),
              "[Trash Info]\nPath=/a%20b\nDeletionDate=2024-01-02T09:05:30\n");
}

TEST(TrashRecord, HomeTrashFollowsXdgDataHomeThenHome) {
    const struct {
        const char* data_home;
        const char* home;
        std::string trash;
    } cases[] = {
        {"/x/data", "/x/home", "/x/data/Trash"},
        // A relative XDG_DATA_HOME is not to be used.
        {"rel/data", "/x/home", "/x/home/.local/share/Trash"},
        {nullptr, "/x/home", "/x/home/.local/share/Trash"},
    };
    for (const auto& c : cases) {
        const ScopedEnv data_home("XDG_DATA_HOME", c.data_home);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(home_trash_directory(), c.trash) << (c.data_home ? c.data_home : "(unset)");
    }
}

// The top of another file system: the shared .Trash only when it is a real
// sticky directory, else the user's own .Trash-$uid; a planted link or file
// is never used.
TEST(TopdirTrash, SharedOnlyWhenStickyOwnOtherwiseNeverThroughALink) {
    const uid_t uid = getuid();
    const std::string own = ".Trash-" + std::to_string(uid);
    const std::string shared = ".Trash/" + std::to_string(uid);
    const struct {
        const char* what;
        std::function<void(const HostDir&)> plant;
        std::string trash;  // relative to the top, empty for none
    } cases[] = {
        {"nothing there", [](const HostDir&) {}, own},
        {"sticky .Trash",
         [](const HostDir& top) {
             top.make_dir(".Trash");
             chmod(top.at(".Trash").c_str(), 01777);
         },
         shared},
        {".Trash without the sticky bit",
         [](const HostDir& top) {
             top.make_dir(".Trash");
             chmod(top.at(".Trash").c_str(), 0777);
         },
         own},
        {".Trash a link to a sticky directory",
         [](const HostDir& top) {
             top.make_dir("elsewhere");
             chmod(top.at("elsewhere").c_str(), 01777);
             symlink(top.at("elsewhere").c_str(), top.at(".Trash").c_str());
         },
         own},
        {"own trash a link",
         [&own](const HostDir& top) {
             top.make_dir("elsewhere");
             symlink(top.at("elsewhere").c_str(), top.at(own).c_str());
         },
         ""},
        {"own trash a file", [&own](const HostDir& top) { top.write(own, "x"); }, ""},
    };
    for (const auto& c : cases) {
        HostDir top;
        c.plant(top);
        const std::string trash = topdir_trash(top.path(), uid);
        EXPECT_EQ(trash, c.trash.empty() ? "" : top.at(c.trash)) << c.what;
        if (trash.empty()) continue;
        struct stat info {};
        ASSERT_EQ(lstat(trash.c_str(), &info), 0) << c.what;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << c.what;
        EXPECT_FALSE(top.exists("elsewhere/files")) << c.what;
    }
}

TEST(TopdirTrash, NamesTakenInEitherPartAreSkipped) {
    HostDir top;
    const std::string trash = topdir_trash(top.path(), getuid());
    ASSERT_FALSE(trash.empty());
    top.write("DATA/DEMO1.QD3", "first");
    bool trashed = false;
    ASSERT_EQ(trash_host_file(trash, top.at("DATA/DEMO1.QD3"), "DATA/DEMO1.QD3", trashed), DosError::None);
    EXPECT_TRUE(trashed);
    // A file without its record and a record without its file keep their
    // names too.
    top.write(".Trash-" + std::to_string(getuid()) + "/files/DEMO1.2.QD3", "orphan");
    top.write(".Trash-" + std::to_string(getuid()) + "/info/DEMO1.3.QD3.trashinfo", "planted");
    top.write("DATA/DEMO1.QD3", "second");
    ASSERT_EQ(trash_host_file(trash, top.at("DATA/DEMO1.QD3"), "DATA/DEMO1.QD3", trashed), DosError::None);
    EXPECT_TRUE(trashed);
    EXPECT_FALSE(top.exists("DATA/DEMO1.QD3"));
    const std::string own = ".Trash-" + std::to_string(getuid());
    const auto files = [&](const std::string& name) { return top.read(own + "/files/" + name); };
    const auto info = [&](const std::string& name) { return top.read(own + "/info/" + name); };
    EXPECT_EQ(files("DEMO1.QD3"), "first");
    EXPECT_EQ(files("DEMO1.2.QD3"), "orphan");
    EXPECT_EQ(info("DEMO1.3.QD3.trashinfo"), "planted");
    EXPECT_EQ(files("DEMO1.4.QD3"), "second");
    expectRecord(info("DEMO1.QD3.trashinfo"), "DATA/DEMO1.QD3");
    expectRecord(info("DEMO1.4.QD3.trashinfo"), "DATA/DEMO1.QD3");
    EXPECT_FALSE(top.exists(".Trash-" + std::to_string(getuid()) + "/info/DEMO1.2.QD3.trashinfo"));
}

class HomeTrash : public ::testing::Test {
protected:
    void SetUp() override {
        files_reset();
        drives_configure("A=" + disk.path(), "/");
    }
    void TearDown() override { files_reset(); }

    HostDir disk;
    HostDir home;
    const ScopedEnv data_home{"XDG_DATA_HOME", (home.path() + "/data").c_str()};
};

TEST_F(HomeTrash, AFileOfTheHomeDiskGoesToTheHomeTrashUnderItsHostName) {
    disk.write(host_text(u8"My Data/Growth Rate.qd3"), "bytes");
    bool trashed = false;
    ASSERT_EQ(file_trash("A:\\MYDATA~1\\GROWTH~1.QD3", trashed), DosError::None);
    EXPECT_TRUE(trashed);
    EXPECT_FALSE(disk.exists("My Data/Growth Rate.qd3"));
    EXPECT_EQ(home.read("data/Trash/files/Growth Rate.qd3"), "bytes");
    expectRecord(home.read("data/Trash/info/Growth Rate.qd3.trashinfo"),
                 real(disk.path()) + "/My Data/Growth Rate.qd3");
}

TEST_F(HomeTrash, FilesThatCannotGoStayWhereTheyAre) {
    disk.write("RO.TXT", "kept");
    ASSERT_EQ(chmod(disk.at("RO.TXT").c_str(), 0444), 0);
    disk.make_dir("SUB");
    const struct {
        std::string path;
        DosError error;
    } cases[] = {
        {"A:\\RO.TXT", DosError::PermissionDenied},
        {"A:\\SUB", DosError::PathFileAccessError},
        {"A:\\NOSUCH.TXT", DosError::FileNotFound},
        {"A:\\", DosError::BadFileName},
    };
    for (const auto& c : cases) {
        bool trashed = true;
        EXPECT_EQ(file_trash(c.path, trashed), c.error) << c.path;
        EXPECT_FALSE(trashed) << c.path;
    }
    EXPECT_EQ(disk.read("RO.TXT"), "kept");
    EXPECT_TRUE(disk.exists("SUB"));
}

TEST_F(HomeTrash, WithoutAHomeTrashThatCanBeMadeNothingIsMoved) {
    disk.write("DEMO1.QD3", "bytes");
    // A file where the trash's directory would be.
    home.write("data", "in the way");
    bool trashed = true;
    EXPECT_EQ(file_trash("A:\\DEMO1.QD3", trashed), DosError::None);
    EXPECT_FALSE(trashed);
    EXPECT_EQ(disk.read("DEMO1.QD3"), "bytes");
}

}  // namespace
