#include "platform/files_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"

namespace {

// Every item of the text, up to the first failure.
std::vector<std::string> items_of(const std::string& text, DosError* last_error = nullptr) {
    MemoryReader reader(text);
    bool after_comma = false;
    std::vector<std::string> items;
    std::string item;
    DosError e = DosError::None;
    while ((e = read_item(reader, after_comma, item)) == DosError::None) items.push_back(item);
    if (last_error != nullptr) *last_error = e;
    return items;
}

using Items = std::vector<std::string>;

TEST(InputItems, ItemsAsBasicInputReadsThem) {
    const struct {
        const char* text;
        Items items;
    } cases[] = {
        {"1,2,3\r\n", {"1", "2", "3"}},
        {"\"a,b\",c\r\n", {"a,b", "c"}},
        {"  \"quoted\"  junk ,next\r\n", {"quoted", "next"}},
        {"  bare text  ,x\n", {"bare text", "x"}},
        {"1.5,,0\r\n", {"1.5", "", "0"}},
        {"1.5,\r\n2,3\r\n", {"1.5", "", "2", "3"}},
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"a,", {"a", ""}},
        {"\"unclosed,x\r\ny\r\n", {"unclosed,x", "y"}},
        {"\"ヴェルナ２\",\"表\"\r\n", {"ヴェルナ２", "表"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        DosError last = DosError::None;
        EXPECT_EQ(items_of(c.text, &last), c.items) << c.text;
        EXPECT_EQ(last, DosError::InputPastEnd) << c.text;
    }
}

TEST(InputItems, LinesEndAtCrLfLfOrCrAndTheLastNeedsNoEnd) {
    MemoryReader reader("one\r\ntwo\nthree\rfour");
    std::string line;
    std::vector<std::string> lines;
    while (read_line(reader, line) == DosError::None) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(read_line(reader, line), DosError::InputPastEnd);
    EXPECT_EQ(line, "");
}

TEST(InputItems, AnEmptyLineIsAnEmptyLineNotTheEnd) {
    MemoryReader reader("\r\n\r\n");
    std::string line = "x";
    EXPECT_EQ(read_line(reader, line), DosError::None);
    EXPECT_EQ(line, "");
    EXPECT_EQ(read_line(reader, line), DosError::None);
    EXPECT_EQ(read_line(reader, line), DosError::InputPastEnd);
}

TEST(DecimalReading, NumbersWithSignPointAndEOrDExponent) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12.0},
        {"-3.25", -3.25},
        {"+4", 4.0},
        {".5", 0.5},
        {"-.025", -0.025},
        {"1E+08", 1e8},
        {"1D-20", 1e-20},
        {"2.5e3", 2500},
        {"7d2", 700},
        {"  42  ", 42},
        {"3.5abc", 3.5},
        {"1E", 1.0},
        {"1E+", 1.0},
        {"abc", 0.0},
        {"", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"1e-400", 0.0},
        {"9999999", 9999999.0},
    };
    for (const auto& c : cases) {
        double value = -1.0;
        EXPECT_EQ(dos_number_from_text(c.text, value), DosError::None) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(DecimalReading, ANumberBeyondTheRangeOfADoubleIsAnOverflow) {
    double value = -1.0;
    EXPECT_EQ(dos_number_from_text("1D400", value), DosError::Overflow);
    EXPECT_EQ(value, 0.0);
}

}  // namespace
