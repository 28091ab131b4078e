#include <gtest/gtest.h>

#include <ctime>

#include "platform/entry/platform_options.h"

namespace {

using Args = std::vector<std::string>;

TEST(PlatformOptions, PlatformOptionsAreTakenOutAndTheRestGoesToTheProgram) {
    const PlatformOptions options =
        parse_platform_options({"-GW", "--headless", "--keys=F1 \"a\"", "--snap=/tmp/s-", "demo.qd3",
                                "--trace=t.txt", "--keys-file=k", "--time=1994-03-01T23:59:30", "--scale=3"});
    ASSERT_EQ(options.error, "");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.keys, "F1 \"a\"");
    EXPECT_EQ(options.keys_file, "k");
    EXPECT_EQ(options.snap_prefix, "/tmp/s-");
    EXPECT_EQ(options.trace_path, "t.txt");
    EXPECT_EQ(options.scale, 3);
    EXPECT_TRUE(options.start_seconds.has_value());
    EXPECT_EQ(options.program_args, (Args{"-GW", "demo.qd3"}));
}

TEST(PlatformOptions, DefaultsLeaveEverythingUnset) {
    const PlatformOptions options = parse_platform_options({});
    EXPECT_EQ(options.error, "");
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.keys || options.keys_file || options.start_seconds || options.scale);
    EXPECT_TRUE(options.program_args.empty());
}

// A window run writes its trace too: scripts that drive the window wait
// for its focus there.
TEST(PlatformOptions, TraceNeedsNoHeadlessRun) {
    const PlatformOptions options = parse_platform_options({"--trace=t.txt", "-X"});
    EXPECT_EQ(options.error, "");
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.trace_path, "t.txt");
}

TEST(PlatformOptions, AnEmptyScriptIsAScript) {
    const PlatformOptions options = parse_platform_options({"--headless", "--keys="});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.keys, "");
}

TEST(PlatformOptions, BadOptionsAreErrors) {
    const Args bad[] = {
        {"--headles"},
        {"--headless=1"},
        {"--headless", "--keys"},
        {"--headless", "--snap="},
        {"--headless", "--trace="},
        {"--headless", "--keys-file="},
        {"--headless", "--time=1994-03-01 23:59:30"},
        {"--headless", "--time=1994-02-30T10:00:00"},
        {"--headless", "--time=1994-13-01T10:00:00"},
        {"--headless", "--time=1994-03-01T24:00:00"},
        {"--headless", "--time=94-03-01T10:00:00"},
        {"--scale=0"},
        {"--scale=9"},
        {"--scale=x"},
        {"--scale="},
        {"--keys=F1"},  // headless options without --headless
        {"--time=1994-03-01T10:00:00"},
        {"--snap=x-"},
    };
    for (const Args& args : bad) {
        const PlatformOptions options = parse_platform_options(args);
        EXPECT_NE(options.error, "") << args.back();
    }
}

TEST(PlatformOptions, TimeIsLocalTime) {
    const std::optional<int64_t> seconds = parse_local_time("2001-12-31T08:07:06");
    ASSERT_TRUE(seconds.has_value());
    const std::time_t t = static_cast<std::time_t>(*seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    EXPECT_EQ(parts.tm_year, 101);
    EXPECT_EQ(parts.tm_mon, 11);
    EXPECT_EQ(parts.tm_mday, 31);
    EXPECT_EQ(parts.tm_hour, 8);
    EXPECT_EQ(parts.tm_min, 7);
    EXPECT_EQ(parts.tm_sec, 6);
}

TEST(PlatformOptions, ScaleRange) {
    EXPECT_EQ(parse_scale("1"), 1);
    EXPECT_EQ(parse_scale("8"), 8);
    EXPECT_EQ(parse_scale("10"), std::nullopt);
    EXPECT_EQ(parse_scale("-2"), std::nullopt);
}

}  // namespace
