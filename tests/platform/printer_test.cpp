#include "platform/printer.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "host_dir_fixture.h"
#include "platform/machine.h"

namespace {

using namespace std::string_literals;

class RecordingFrontEnd : public FrontEnd {
public:
    void pump(WaitKind, int64_t) override {}
    int64_t now_seconds() override { return 0; }
    void on_print_job_start() override { events.push_back("start"); }
    void on_print_job_end(PrintOutcome outcome, uint64_t bytes) override {
        events.push_back((outcome == PrintOutcome::Printed ? "end " : "failed ") + std::to_string(bytes));
    }
    std::vector<std::string> events;
};

class Printer : public ::testing::Test {
protected:
    void SetUp() override {
        printer_reset();
        machine_set_front_end(&front_end_);
    }
    void TearDown() override {
        printer_reset();
        machine_set_front_end(nullptr);
    }

    std::vector<std::string> job_files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp_.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("velna-", 0) == 0 && !entry.is_symlink() && entry.is_regular_file())
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    RecordingFrontEnd front_end_;
    HostDir temp_;
};

TEST_F(Printer, APathSinkGetsBothChannelsAppendedInProgramOrder) {
    temp_.write("lp", "before|");
    ScopedEnv sink("VELNA_PRINTER", temp_.at("lp").c_str());
    printer_job_begin();
    printer_set_width(160);
    EXPECT_EQ(printer_write("\x1b"
                            "c1"),
              DosError::None);
    EXPECT_EQ(printer_text_line("Title", 4), DosError::None);
    EXPECT_EQ(printer_write(std::string("\x00\xff", 2)), DosError::None);
    EXPECT_EQ(printer_text_line(""), DosError::None);
    EXPECT_EQ(printer_job_end(), PrintOutcome::Printed);
    printer_job_begin();
    printer_write("second");
    printer_job_end();
    EXPECT_EQ(temp_.read("lp"),
              "before|\x1b"
              "c1   Title\r\n\x00\xff\r\nsecond"s);
    EXPECT_EQ(front_end_.events, (std::vector<std::string>{"start", "end 17", "start", "end 6"}));
}

TEST_F(Printer, NarrowWidthsBreakLongLinesBetweenCharacters) {
    ScopedEnv sink("VELNA_PRINTER", temp_.at("lp").c_str());
    printer_set_width(4);
    printer_text_line("abcdefghij");
    printer_text_line("あいう", 2);
    printer_set_width(160);
    const std::string long_line(200, 'x');
    printer_text_line(long_line);
    printer_job_end();
    EXPECT_EQ(temp_.read("lp"), "abcd\r\nefgh\r\nij\r\n あ\r\nいう\r\n" + long_line + "\r\n");
}

TEST_F(Printer, AWriteOutsideAJobStartsOne) {
    ScopedEnv sink("VELNA_PRINTER", temp_.at("lp").c_str());
    EXPECT_EQ(printer_write("abc"), DosError::None);
    EXPECT_EQ(front_end_.events, (std::vector<std::string>{"start"}));
    printer_job_end();
    printer_job_end();
    EXPECT_EQ(front_end_.events, (std::vector<std::string>{"start", "end 3"}));
}

TEST_F(Printer, ACommandSinkGetsTheBytesThroughAPipe) {
    const std::string command = "|cat > '" + temp_.at("piped") + "'";
    ScopedEnv sink("VELNA_PRINTER", command.c_str());
    printer_job_begin();
    EXPECT_EQ(printer_write("raw "), DosError::None);
    EXPECT_EQ(printer_text_line("text"), DosError::None);
    EXPECT_EQ(printer_job_end(), PrintOutcome::Printed);
    EXPECT_EQ(temp_.read("piped"), "raw text\r\n");
}

// A sink that cannot be opened fails the first write, one that takes no
// bytes the first it refuses; either way every write after it fails too.
TEST_F(Printer, ASinkThatTakesNothingFailsEveryWriteAndTheJob) {
    const struct {
        std::string sink;
        DosError error;
        PrintOutcome outcome;
    } cases[] = {
        {temp_.at("no/such/dir/lp"), DosError::DeviceUnavailable, PrintOutcome::NotOpened},
        {"/dev/full", DosError::DeviceFault, PrintOutcome::Failed},
    };
    for (const auto& c : cases) {
        front_end_.events.clear();
        ScopedEnv sink("VELNA_PRINTER", c.sink.c_str());
        printer_job_begin();
        EXPECT_EQ(printer_write("\x1b@"), c.error) << c.sink;
        EXPECT_EQ(printer_write("more"), c.error) << c.sink;
        EXPECT_EQ(printer_job_end(), c.outcome) << c.sink;
        EXPECT_EQ(front_end_.events, (std::vector<std::string>{"start", "failed 0"})) << c.sink;
    }
}

TEST_F(Printer, WithoutASinkEveryRawJobGoesToANewFileInTheTemporaryDirectory) {
    ScopedEnv sink("VELNA_PRINTER", nullptr);
    ScopedEnv format("VELNA_PRINTER_FORMAT", "raw");
    ScopedEnv temp("TEMP", temp_.path().c_str());
    printer_job_begin();
    printer_job_end();
    EXPECT_TRUE(job_files().empty());
    printer_job_begin();
    printer_write("one");
    printer_job_end();
    printer_write("two");
    printer_job_end();
    const auto names = job_files();
    ASSERT_EQ(names.size(), 2u);
    for (const auto& name : names) {
        EXPECT_EQ(name.size(), std::string("velna-20240101-120000-1.prn").size()) << name;
        EXPECT_TRUE(name.ends_with(".prn")) << name;
    }
    EXPECT_EQ(temp_.read(names[0]) + temp_.read(names[1]), "onetwo");
}

TEST_F(Printer, JobFilesNeverWriteThroughAPlantedLink) {
    ScopedEnv sink("VELNA_PRINTER", nullptr);
    ScopedEnv format("VELNA_PRINTER_FORMAT", "raw");
    ScopedEnv temp("TEMP", nullptr);
    ScopedEnv tmp("TMP", temp_.path().c_str());
    temp_.write("victim", "precious");
    // Links for the names of this second and the next few, as an attacker
    // sharing the directory would plant them.
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now; t < now + 3; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32] = {};
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        const std::string link = temp_.at(std::string("velna-") + stamp + "-1.prn");
        ASSERT_EQ(symlink(temp_.at("victim").c_str(), link.c_str()), 0);
    }
    EXPECT_EQ(printer_write("job"), DosError::None);
    printer_job_end();
    EXPECT_EQ(temp_.read("victim"), "precious");
    const auto names = job_files();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].ends_with("-2.prn")) << names[0];
    EXPECT_EQ(temp_.read(names[0]), "job");
}

}  // namespace
