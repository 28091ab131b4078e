#include "platform/environment.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_dir_fixture.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace {

// The program started in a fresh directory with the default drive map.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        old_directory_ = std::filesystem::current_path();
        std::filesystem::current_path(start_.path());
        files_reset();
        drives_configure("", start_.path(), home_.path());
    }
    void TearDown() override {
        std::filesystem::current_path(old_directory_);
        files_reset();
    }

    HostDir start_;
    HostDir home_;
    std::filesystem::path old_directory_;
};

TEST_F(CommandLine, HostFileNamesBecomeDosPathsAndOptionsStayAsTheyAre) {
    start_.write("data/demo1.qd3", "");
    start_.write("Long Name.qd3", "");
    start_.write("demo2.qd3", "");
    start_.write(host_text(u8"データ.qd3"), "");
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"-X", "data/demo1.qd3"}, "-X A:\\DATA\\DEMO1.QD3"},
        {{"./data/demo1.qd3"}, "A:\\DATA\\DEMO1.QD3"},
        {{start_.at("data/demo1.qd3")}, "A:\\DATA\\DEMO1.QD3"},
        {{"Long Name.qd3"}, "A:\\LONGNA~1.QD3"},
        {{"demo2.qd3"}, "demo2.qd3"},
        {{"nosuch long name.qd3"}, "nosuch long name.qd3"},
        {{"-DB-P\\DATA", "DEMO1"}, "-DB-P\\DATA DEMO1"},
        {{"-P/data"}, "-P/data"},
        {{host_text(u8"データ.qd3")}, "データ.qd3"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(command_line_from_args(c.args), c.line) << c.line;
}

TEST_F(CommandLine, AFileOutsideEveryDriveBringsItsDirectoryAsANewDrive) {
    home_.write("docs/y.qd3", "");
    EXPECT_EQ(command_line_from_args({home_.at("docs/y.qd3")}), "C:\\DOCS\\Y.QD3");
    HostDir other;
    other.write("x.qd3", "");
    EXPECT_EQ(command_line_from_args({other.at("x.qd3"), other.at("z.qd3")}), "D:\\X.QD3 D:\\Z.QD3");
    std::string host;
    EXPECT_EQ(dos_to_host("D:\\X.QD3", host), DosError::None);
    EXPECT_EQ(host, other.at("x.qd3"));
    // Neither the host root nor a directory that is not there becomes a drive.
    EXPECT_EQ(command_line_from_args({"/x.qd3"}), "/x.qd3");
    HostDir another;
    EXPECT_EQ(command_line_from_args({another.at("none/x.qd3")}), another.at("none/x.qd3"));
    EXPECT_FALSE(drive_mapped('E'));
}

TEST_F(CommandLine, TheLineIsKeptForTheProgram) {
    command_line_set("-X DEMO1");
    EXPECT_EQ(command_line(), "-X DEMO1");
}

TEST_F(CommandLine, TemporaryDirectoriesInHostFormAreGivenAsDosPaths) {
    {
        ScopedEnv temp("TEMP", start_.at("work").c_str());
        start_.make_dir("work");
        EXPECT_EQ(env_get("TEMP"), "A:\\WORK");
    }
    ScopedEnv tmp("TMP", "C:\\TEMP");
    EXPECT_EQ(env_get("TMP"), "C:\\TEMP");
    ScopedEnv options("VELNA", host_text(u8"-X データ").c_str());
    EXPECT_EQ(env_get("VELNA"), "-X データ");
    ScopedEnv unset("VELNA_NOT_SET", nullptr);
    EXPECT_EQ(env_get("VELNA_NOT_SET"), "");
}

class FepRecorder : public FrontEnd {
public:
    void pump(WaitKind, int64_t) override {}
    int64_t now_seconds() override { return 0; }
    void on_fep(bool on) override { switches.push_back(on); }
    std::vector<bool> switches;
};

TEST(Fep, TheSwitchReachesTheFrontEndAndIsRemembered) {
    FepRecorder recorder;
    machine_set_front_end(&recorder);
    fep_switch(true);
    EXPECT_TRUE(fep_is_on());
    fep_switch(false);
    fep_switch(false);
    EXPECT_FALSE(fep_is_on());
    fep_switch(true);
    fep_reset();
    machine_set_front_end(nullptr);
    EXPECT_FALSE(fep_is_on());
    EXPECT_EQ(recorder.switches, (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(dos_device_exists("ATOKF%%%"));
    EXPECT_FALSE(dos_device_exists("MS$KANJI"));
}

}  // namespace
