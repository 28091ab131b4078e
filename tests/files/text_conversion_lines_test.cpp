#include "files/text_conversion_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextConversionLines, CommentLinesStartWithOneOfFiveCharacters) {
    for (const char* line : {"%x", "#1,2", ";", "*note", "'quoted"}) EXPECT_TRUE(isCommentLine(line)) << line;
    for (const char* line : {"", " #1", "1,2 # no", "\"a\",1", "-1"})
        EXPECT_FALSE(isCommentLine(line)) << line;
}

TEST(TextConversionLines, ControlCodesInTheFirstSixteenBytesMarkAFileThatIsNoText) {
    struct Case {
        std::string line;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"1\t2\t3", false},
        {"1,2\x0c", true},                 // a form feed
        {std::string("1\0002", 3), true},  // a NUL
        {"1\x1e"
         "2",
         true},  // code 30
        {"1\x1f"
         "2",
         false},                          // code 31 passes
        {"0123456789ABCDEF\x01", false},  // byte 17 is not looked at
        {"0123456789ABCDE\x01", true},    // byte 16 is
        {"\x95\x5c,1", false},            // two-byte characters are text
    };
    for (const Case& c : cases) EXPECT_EQ(holdsControlCodes(c.line), c.refused) << c.line;
}

TEST(TextConversionLines, TheDelimiterIsTheFirstOfCommaTabCode255AndSpaceThatTheLineHolds) {
    EXPECT_EQ(lineDelimiter("1\t2,3 4"), ',');
    EXPECT_EQ(lineDelimiter("1 2\t3\xff"
                            "4"),
              '\t');
    EXPECT_EQ(lineDelimiter("1 2\xff"
                            "3"),
              '\xff');
    EXPECT_EQ(lineDelimiter("1 2"), ' ');
    EXPECT_EQ(lineDelimiter("12"), ' ');
}

TEST(TextConversionLines, EveryDelimiterOfTheRawLineCountsAField) {
    EXPECT_EQ(countFields("1, 2, 3", ','), 3);
    EXPECT_EQ(countFields(" 1  2 ", ' '), 5);
    EXPECT_EQ(countFields("1\t\t", '\t'), 3);
    EXPECT_EQ(countFields("12", ' '), 1);
    EXPECT_EQ(countFields("", ' '), 1);
}

// The data line of one line converted with fresh field starts.
std::string converted(const std::string& line, char delimiter, const ColumnFields& fields, int series) {
    const LineLayout layout{delimiter, countFields(line, delimiter)};
    FieldStarts starts(layout.fieldCount);
    DosError error = DosError::None;
    std::string out = convertedDataLine(line, layout, starts, fields, series, error);
    EXPECT_EQ(error, DosError::None) << line;
    return out;
}

TEST(TextConversionLines, FieldsReadAsTheirLeadingNumbersOrStayEmpty) {
    const ColumnFields xy1y2 = {1, 2, 3, 0, 0, 0, 0};
    struct Case {
        const char* why;
        std::string line;
        char delimiter;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"an empty field between commas is empty", "1.5,,3", ',', "1.5,,3"},
        // After the replacement the empty field begins with a comma, which
        // is not the tab, so it reads as a number.
        {"an empty field between tabs reads 0", "1.5\t\t3", '\t', "1.5,0,3"},
        {"two spaces make a field between them", "1.5  3", ' ', "1.5,0,3"},
        {"a leading space makes the first field 0", " 1.5 3", ' ', "0,1.5,3"},
        {"only a field at the very end is empty", "1.5 3 ", ' ', "1.5,3,"},
        {"spaces go before a comma line is parted", "1 234, 5 ,6", ',', "1234,5,6"},
        {"letters read as 0", "time,speed,x", ',', "0,0,0"},
        {"a number ends at its first other character", "12abc,-3e2x,.5.5", ',', "12,-300,.5"},
        {"code 255 parts fields too",
         "1\xff"
         "2\xff"
         "3",
         '\xff', "1,2,3"},
        {"a tab line loses its spaces", " 1\t 2 \t3", '\t', "1,2,3"},
    };
    for (const Case& c : cases) EXPECT_EQ(converted(c.line, c.delimiter, xy1y2, 2), c.expected) << c.why;
}

TEST(TextConversionLines, OnlyTheChosenColumnsAreFilledInTheirLogicalOrder) {
    // X from field 3 and only Y3, from field 1: Y1 and Y2 stay empty.
    EXPECT_EQ(converted("10,20,30", ',', {3, 0, 0, 1, 0, 0, 0}, 3), "30,,,10");
    // One field may feed several columns.
    EXPECT_EQ(converted("10,20", ',', {1, 1, 2, 0, 0, 0, 0}, 2), "10,10,20");
}

TEST(TextConversionLines, AShortLineKeepsTheFieldStartsOfTheLineBefore) {
    const LineLayout layout{',', 3};
    const ColumnFields fields = {1, 2, 3, 0, 0, 0, 0};
    FieldStarts starts(3);
    DosError error = DosError::None;
    EXPECT_EQ(convertedDataLine("1,22,3", layout, starts, fields, 2, error), "1,22,3");
    // Field 3 still starts at 6, past the end of this line, so it is empty.
    EXPECT_EQ(convertedDataLine("4,5", layout, starts, fields, 2, error), "4,5,");
    // Without a comma field 2 still starts at 3 and field 3 at 6, both
    // inside this line.
    EXPECT_EQ(convertedDataLine("123456", layout, starts, fields, 2, error), "123456,3456,6");
    EXPECT_EQ(error, DosError::None);
}

TEST(TextConversionLines, DelimitersBeyondTheFirstLinesCountStayAndEndTheNumber) {
    const LineLayout layout{' ', 2};
    FieldStarts starts(2);
    DosError error = DosError::None;
    EXPECT_EQ(convertedDataLine("1 2 3", layout, starts, {1, 2, 0, 0, 0, 0, 0}, 1, error), "1,2");
    // A space that is left opens the field, which is then empty.
    EXPECT_EQ(convertedDataLine("1  3", layout, starts, {1, 2, 0, 0, 0, 0, 0}, 1, error), "1,");
}

TEST(TextConversionLines, ANumberBeyondTheRangeOfACellIsAnOverflow) {
    const LineLayout layout{',', 2};
    FieldStarts starts(2);
    DosError error = DosError::None;
    convertedDataLine("1,1E39", layout, starts, {1, 2, 0, 0, 0, 0, 0}, 1, error);
    EXPECT_EQ(error, DosError::Overflow);
    convertedDataLine("1,1E999", layout, starts, {1, 2, 0, 0, 0, 0, 0}, 1, error);
    EXPECT_EQ(error, DosError::Overflow);
    EXPECT_EQ(convertedDataLine("1,3E38", layout, starts, {1, 2, 0, 0, 0, 0, 0}, 1, error), "1,3D+38");
    EXPECT_EQ(error, DosError::None);
}

}  // namespace
