/*
 * Checks two rules of the field syntax: which fields count as numbers, and how a text containing
 * quotes is wrapped for the file and recovered.
 */
#include "document/data_file_format.h"

#include <gtest/gtest.h>

namespace {

TEST(DataFileFormat, ANumberFieldIsANumberAndNothingElse) {
    struct Case {
        const char* field;
        bool number;
    };
    const Case cases[] = {
        {"", true},       {"   ", true}, {"12", true},   {" -3.5 ", true}, {"+.5", true},
        {"2.", true},     {"1E5", true}, {"1d-3", true}, {"\t7\t", true},  {"1E", false},
        {"1E+", false},   {".", false},  {"-", false},   {"1 2", false},   {"12x", false},
        {"1.2.3", false}, {"E5", false}, {"1,5", false}, {"\"1\"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isNumberField(c.field), c.number) << '"' << c.field << '"';
}

TEST(DataFileFormat, QuotesInTextsPassThroughAStandIn) {
    // The inner quote is replaced on the way out and restored on the way back; the two trailing
    // blanks are lost.
    const std::string field = quotedField("a\"b  ");
    EXPECT_EQ(field.front(), '"');
    EXPECT_EQ(field.back(), '"');
    EXPECT_EQ(field.find('"', 1), field.size() - 1) << "no quote inside the field";
    EXPECT_EQ(textFromField(field.substr(1, field.size() - 2)), "a\"b");
}

}  // namespace
