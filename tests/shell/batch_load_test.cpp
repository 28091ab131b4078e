#include "shell/batch_load.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Every case reads from a drive A: of its own; B: holds nothing the cases
// name, so that a path outside both is outside the map.
class BatchLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(a_.file("data"));
        fs::create_directories(temp_.file("temp"));
        drives_configure("A=" + a_.file("data") + ";B=" + temp_.file("temp"), "/");
        setenv("TEMP", "B:\\", 1);
        unsetenv("VELNA");
    }
    void TearDown() override {
        unsetenv("TEMP");
        unsetenv("VELNA");
    }
    std::string place(const std::string& source, const std::string& name) {
        const std::string to = a_.file("data/" + name);
        fs::copy_file(source, to, fs::copy_options::overwrite_existing);
        return to;
    }
    BatchLoad load(std::vector<std::string> args) { return loadForBatch(args, printSettings_); }

    TempDir a_;
    TempDir temp_;
    TempDir outside_;
    PrintSettings printSettings_;
};

const std::string DATA = VELNA_TEST_DATA;

TEST_F(BatchLoadTest, OwnDataFileIsReadAndItsOwedCalculationDone) {
    const std::string path = place(DATA + "/datafile/SMALL.QD3", "SMALL.QD3");
    const BatchLoad result = load({path});
    ASSERT_TRUE(result.loaded) << result.error;
    EXPECT_EQ(app.fileName.str(), "SMALL   .QD3");
    EXPECT_EQ(app.recalcFlags, 0);
    EXPECT_GT(doc.rowCount, 0);
    EXPECT_EQ(machine_front_end(), nullptr);
}

TEST_F(BatchLoadTest, NameWithoutExtensionFindsTheDataFile) {
    place(DATA + "/datafile/SMALL.QD3", "SMALL.QD3");
    const BatchLoad result = load({a_.file("data/SMALL")});
    ASSERT_TRUE(result.loaded) << result.error;
    EXPECT_EQ(app.fileName.str(), "SMALL   .QD3");
}

TEST_F(BatchLoadTest, EarlierProgramsFileGetsItsFitsComputed) {
    const std::string path = place(DATA + "/datafile/OLDFILE.DAT", "OLDFILE.DAT");
    const BatchLoad result = load({path});
    ASSERT_TRUE(result.loaded) << result.error;
    EXPECT_EQ(app.recalcFlags, 0);
    EXPECT_GT(doc.pointCount[1], 0);
    EXPECT_EQ(doc.fitStatus[1][1], 0);
}

// No dialog: the conversion takes X from the first field and Y from the
// rest, and the document is named after the text file.
TEST_F(BatchLoadTest, TextFileIsConvertedWithTheFirstValuesOfTheDialog) {
    const std::string path = place(DATA + "/textconv/measure.csv", "MEASURE.CSV");
    const BatchLoad result = load({path});
    ASSERT_TRUE(result.loaded) << result.error;
    EXPECT_EQ(app.fileName.str(), "MEASURE .QD3");
    EXPECT_GT(doc.rowCount, 0);
    EXPECT_EQ(app.recalcFlags, 0);
    EXPECT_TRUE(fs::is_empty(temp_.file("temp"))) << "the conversion's temporary files are left behind";
}

TEST_F(BatchLoadTest, ProgramOptionsOfVelnaAndTheCommandLineApply) {
    const std::string path = place(DATA + "/datafile/SMALL.QD3", "SMALL.QD3");
    setenv("VELNA", "-B3 -L", 1);
    const BatchLoad result = load({"-b4", path});
    ASSERT_TRUE(result.loaded) << result.error;
    EXPECT_EQ(app.colourScheme, 4);
    EXPECT_EQ(app.naturalLog, -1);
}

TEST_F(BatchLoadTest, FailuresComeBackAsOneLineEach) {
    const std::string small = place(DATA + "/datafile/SMALL.QD3", "SMALL.QD3");
    const std::string single = place(DATA + "/textconv/single.txt", "SINGLE.TXT");
    const std::string outside = outside_.file("SMALL.QD3");
    fs::copy_file(small, outside);
    const std::string cut = a_.file("data/CUT.QD3");
    fs::copy_file(small, cut);
    fs::resize_file(cut, 120);
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{}, "no file to read"},
        {{small, small}, "more than one file named"},
        {{"-Z", small}, "bad program option"},
        {{a_.file("data/MISSING.QD3")}, "file not found"},
        {{outside}, "outside the drives of the map"},
        {{single}, "the text file has only one column"},
        {{cut}, "the data file is damaged or cut short"},
    };
    for (const Case& c : cases) {
        const BatchLoad result = load(c.args);
        EXPECT_FALSE(result.loaded) << c.error;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

}  // namespace
