#include "shell/option_parser.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct OptionCase {
    const char* text;
    std::function<bool(const StartOptions&)> holds;
    const char* fileText;
};

TEST(OptionParser, EachOptionSetsItsSetting) {
    const OptionCase cases[] = {
        {"-X", [](const StartOptions& o) { return o.skipTitle; }, ""},
        {"-F", [](const StartOptions& o) { return o.fepAutoControl == 0; }, ""},
        {"-L", [](const StartOptions& o) { return o.naturalLog == -1; }, ""},
        {"-S", [](const StartOptions& o) { return o.listSortByDate == 1; }, ""},
        {"-I2", [](const StartOptions& o) { return o.printFlags == 2; }, ""},
        {"-I3", [](const StartOptions& o) { return o.printFlags == 3; }, ""},
        {"-I0", [](const StartOptions& o) { return o.printFlags == 1; }, ""},
        {"-I4", [](const StartOptions& o) { return o.printFlags == 1; }, ""},
        {"-DB", [](const StartOptions& o) { return o.dataDrive == "B:"; }, ""},
        {"-R1", [](const StartOptions& o) { return o.listColumns == 1; }, ""},
        {"-R5", [](const StartOptions& o) { return o.listColumns == 5; }, ""},
        {"-R4", [](const StartOptions& o) { return o.listColumns == 3; }, ""},
        {"-RX", [](const StartOptions& o) { return o.listColumns == 3; }, ""},
        {"-GM07", [](const StartOptions& o) { return o.boldMask == 7; }, ""},
        {"-GM15", [](const StartOptions& o) { return o.boldMask == 15; }, ""},
        {"-GM20", [](const StartOptions& o) { return o.boldMask == 0; }, ""},
        {"-GW222", [](const StartOptions& o) { return o.sizeCode == 222; }, ""},
        {"-GT21", [](const StartOptions& o) { return o.titleCode == 21; }, ""},
        {"-GK12", [](const StartOptions& o) { return o.tickFrameCode == 12; }, ""},
        {"-GY2", [](const StartOptions& o) { return o.yNameDirection == 2; }, ""},
        {"-GH1", [](const StartOptions& o) { return o.legendCode == 231; }, ""},
        // A missing digit reads as 0, and a non-digit ends the number.
        {"-GH", [](const StartOptions& o) { return o.legendCode == 230; }, ""},
        {"-GW3", [](const StartOptions& o) { return o.sizeCode == 3; }, ""},
        {"-GW3X1", [](const StartOptions& o) { return o.sizeCode == 3; }, ""},
        {"-B", [](const StartOptions& o) { return o.colourScheme == 0; }, ""},
        {"-B0", [](const StartOptions& o) { return o.colourScheme == 0; }, ""},
        {"-B3", [](const StartOptions& o) { return o.colourScheme == 3; }, ""},
        {"-B5", [](const StartOptions& o) { return o.colourScheme == 5; }, ""},
        {"-B-X", [](const StartOptions& o) { return o.colourScheme == 0 && o.skipTitle; }, ""},
        {"-B DEMO", [](const StartOptions& o) { return o.colourScheme == 0; }, "DEMO"},
        {"-P\\DATA", [](const StartOptions& o) { return o.dataDir == "\\DATA\\"; }, ""},
        {"-PDATA\\SUB", [](const StartOptions& o) { return o.dataDir == "\\DATA\\SUB\\"; }, ""},
        {"-P", [](const StartOptions& o) { return o.dataDir == "\\"; }, ""},
        {"-P\\DATA-X", [](const StartOptions& o) { return o.dataDir == "\\DATA\\" && o.skipTitle; }, ""},
        // A blank ends the path, so a file and later options are not swallowed.
        {"-P\\DATA DEMO1 -X", [](const StartOptions& o) { return o.dataDir == "\\DATA\\" && o.skipTitle; },
         "DEMO1"},
        {"-DB-P\\DATA DEMO1",
         [](const StartOptions& o) { return o.dataDrive == "B:" && o.dataDir == "\\DATA\\"; }, "DEMO1"},
        {"  DEMO1.QD3  ", [](const StartOptions& o) { return !o.skipTitle; }, "DEMO1.QD3"},
        {"-X -L  A:\\X\\Y.QD3", [](const StartOptions& o) { return o.skipTitle && o.naturalLog == -1; },
         "A:\\X\\Y.QD3"},
    };
    for (const OptionCase& c : cases) {
        StartOptions options;
        const ParsedOptions parsed = parseOptionString(c.text, options);
        EXPECT_TRUE(parsed.valid) << c.text;
        EXPECT_TRUE(c.holds(options)) << c.text;
        EXPECT_EQ(parsed.fileText, c.fileText) << c.text;
    }
}

TEST(OptionParser, UnknownLettersAreInvalid) {
    for (const char* text : {"-Z", "-B6", "-B9", "-BA", "-GZ", "-G", "- X", "-X -Q", "-"}) {
        StartOptions options;
        EXPECT_FALSE(parseOptionString(text, options).valid) << text;
    }
}

TEST(OptionParser, LaterOptionsWin) {
    StartOptions options;
    ASSERT_TRUE(parseOptionString("-B3 -R5 -DC", options).valid);
    ASSERT_TRUE(parseOptionString("-B2 -R1", options).valid);
    EXPECT_EQ(options.colourScheme, 2);
    EXPECT_EQ(options.listColumns, 1);
    EXPECT_EQ(options.dataDrive, "C:");
}

TEST(OptionParser, DefaultsStandWithoutOptions) {
    StartOptions options;
    const ParsedOptions parsed = parseOptionString("   ", options);
    EXPECT_TRUE(parsed.valid);
    EXPECT_EQ(parsed.fileText, "");
    EXPECT_EQ(options.legendCode, 232);
    EXPECT_EQ(options.titleCode, 12);
    EXPECT_EQ(options.sizeCode, 311);
    EXPECT_EQ(options.tickFrameCode, 31);
    EXPECT_EQ(options.colourScheme, 1);
    EXPECT_EQ(options.dataDrive, "A:");
    EXPECT_EQ(options.dataDir, "\\");
    EXPECT_EQ(options.printFlags, 1);
    EXPECT_EQ(options.fepAutoControl, -1);
}

TEST(OptionParser, UpperCasingLeavesTwoByteCharactersWhole) {
    EXPECT_EQ(upperOptionText("-x -gm07 demo"), "-X -GM07 DEMO");
    // "ヂ" is 0x83 0x61: its trail byte is an "a" that must stay.
    EXPECT_EQ(upperOptionText("ヂa"), std::string("ヂA"));
    EXPECT_EQ(upperOptionText("ｱa"), std::string("ｱA"));
}

}  // namespace
