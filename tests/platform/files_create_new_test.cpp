#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "host_dir_fixture.h"
#include "platform/files.h"

namespace {

class CreateNewFiles : public ::testing::Test {
protected:
    void SetUp() override {
        files_reset();
        drives_configure("A=" + a_.path(), "/");
    }
    void TearDown() override { files_reset(); }
    HostDir a_;
};

TEST_F(CreateNewFiles, ANewFileIsWrittenButNoExistingNameIsTaken) {
    FileHandle handle = NO_FILE;
    ASSERT_EQ(file_open(handle, "A:\\NEW.DAT", FileMode::CreateNew), DosError::None);
    EXPECT_EQ(file_write_line(handle, "1,2"), DosError::None);
    EXPECT_EQ(file_close(handle), DosError::None);
    EXPECT_EQ(a_.read("NEW.DAT"), "1,2\r\n");

    EXPECT_EQ(file_open(handle, "A:\\NEW.DAT", FileMode::CreateNew), DosError::FileAlreadyExists);
    EXPECT_EQ(handle, NO_FILE);
    // Names are found whatever their case on the host.
    a_.write("lower.dat", "mine");
    EXPECT_EQ(file_open(handle, "A:\\LOWER.DAT", FileMode::CreateNew), DosError::FileAlreadyExists);
    EXPECT_EQ(a_.read("lower.dat"), "mine");
}

TEST_F(CreateNewFiles, ALinkPlantedUnderTheNameIsNotFollowed) {
    ASSERT_EQ(symlink(a_.at("TARGET.DAT").c_str(), a_.at("LINK.DAT").c_str()), 0);
    FileHandle handle = NO_FILE;
    EXPECT_NE(file_open(handle, "A:\\LINK.DAT", FileMode::CreateNew), DosError::None);
    EXPECT_FALSE(a_.exists("TARGET.DAT"));
}

}  // namespace
