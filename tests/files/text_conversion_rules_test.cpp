#include "files/text_conversion_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(TextConversionRules, CommentLinesStartWithOneOfFiveCharactersAfterBlanks) {
    for (const char* line : {"%x", "#1,2", ";", "*note", "'quoted", "  # Curve 0 of 1", "\t%"})
        EXPECT_TRUE(isCommentLine(line)) << line;
    for (const char* line : {"", "   ", "1,2 # no", "\"a\",1", "-1"})
        EXPECT_FALSE(isCommentLine(line)) << line;
    for (const char* line : {"", " ", " \t "}) EXPECT_TRUE(isBlankLine(line)) << line;
    EXPECT_FALSE(isBlankLine(" ,"));
}

TEST(TextConversionRules, ControlCodesInTheFirstSixteenBytesMarkAFileThatIsNoText) {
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

TEST(TextConversionRules, LinesEndAtCrLfLfOrALoneCrAndTheTextAtCtrlZ) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(textLines("1,2\r\n3,4\r\n"), (Lines{"1,2", "3,4"}));
    EXPECT_EQ(textLines("1,2\r3,4\r"), (Lines{"1,2", "3,4"}));
    EXPECT_EQ(textLines("1,2\n\n3,4"), (Lines{"1,2", "", "3,4"}));
    EXPECT_EQ(textLines("1,2\r\n\x1a"
                        "garbage\r\n"),
              (Lines{"1,2"}));
    EXPECT_EQ(textLines(""), Lines{});
}

// Lines are found eight bytes at a time, so the ends are tried at every
// place in a word, beside bytes one off CR and LF and their high-bit twins.
TEST(TextConversionRules, LineEndsAreFoundAtEveryPlaceOfAWord) {
    const char alphabet[] = {'1', ',', '\t', '\r', '\n', '\x0b', '\x0c', '\x0e', '\x8a', '\x8d', '\x95'};
    std::mt19937 random(8);
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 40, 'x');
        for (char& c : text) c = alphabet[random() % sizeof alphabet];
        std::vector<std::string> expected;
        for (std::size_t pos = 0; pos < text.size();) {
            std::size_t end = pos;
            while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
            expected.push_back(text.substr(pos, end - pos));
            pos = end + 1;
            if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++pos;
        }
        ASSERT_EQ(textLines(text), expected) << round;
    }
}

TEST(TextConversionRules, AUtf8CharacterIsSeenAfterAnyRunOfAscii) {
    for (std::size_t ascii = 0; ascii < 20; ++ascii) {
        const std::string before(ascii, '7');
        EXPECT_TRUE(looksLikeUtf8(before + "\xe3\x81\x82" + "1,2")) << ascii;
        EXPECT_FALSE(looksLikeUtf8(before + "\x82\xa0" + "1,2")) << ascii;  // Shift-JIS
        EXPECT_FALSE(looksLikeUtf8(before + "1,2")) << ascii;               // nothing beyond ASCII
    }
}

TEST(TextConversionRules, TheFormatComesFromTheDelimitersOutsideQuotes) {
    struct Case {
        const char* line;
        char delimiter;
        bool decimalComma;
    };
    const std::vector<Case> cases = {
        {"1\t2,3 4", ',', false},
        {"1 2\t3\xff"
         "4",
         '\t', false},
        {"1 2\xff"
         "3",
         '\xff', false},
        {"1 2", ' ', false},
        {"12", ' ', false},
        {"\"1,5\"\t\"2\"", '\t', false},  // the comma is inside quotes
        {"1,5;2,5", ';', true},           // semicolons win over commas
        {"x;y", ';', true},
        {"1,5;2\t3", ',', false},  // but not in a line with tabs
    };
    for (const Case& c : cases) {
        const FieldFormat format = fieldFormatOf(c.line);
        EXPECT_EQ(format.delimiter, c.delimiter) << c.line;
        EXPECT_EQ(format.decimalComma, c.decimalComma) << c.line;
    }
}

std::vector<std::string> fieldTexts(const std::string& line, char delimiter) {
    std::vector<std::string> texts;
    for (const TextField& field : splitFields(line, {delimiter, delimiter == ';'}))
        texts.push_back(field.text);
    return texts;
}

TEST(TextConversionRules, FieldsArePartedByTheDelimiterAndQuotesHoldOneField) {
    using Texts = std::vector<std::string>;
    struct Case {
        const char* why;
        std::string line;
        char delimiter;
        Texts fields;
    };
    const std::vector<Case> cases = {
        {"an empty field between commas", "1.5,,3", ',', {"1.5", "", "3"}},
        {"a comma at the end leaves an empty last field", "1,2,", ',', {"1", "2", ""}},
        {"an empty field between tabs", "1.5\t\t3", '\t', {"1.5", "", "3"}},
        {"a quoted comma", "\"1,234\",\"2.5\"", ',', {"1,234", "2.5"}},
        {"doubled quotes are one quote", "\"say \"\"hi\"\"\",1", ',', {"say \"hi\"", "1"}},
        {"padding before a quote", "1, \"a,b\" ,2", ',', {"1", "a,b ", "2"}},
        {"an unclosed quote runs to the end", "1,\"a,b", ',', {"1", "a,b"}},
        {"text after the closing quote stays", "\"1\"x,2", ',', {"1x", "2"}},
        {"a run of blanks is one delimiter", "  1.0   2.5\t 3  ", ' ', {"1.0", "2.5", "3"}},
        {"quotes with blanks inside", "\"conc mM\" \"signal\"", ' ', {"conc mM", "signal"}},
        {"a blank line has one empty field", "", ' ', {""}},
        {"semicolons", "1,5;;2", ';', {"1,5", "", "2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(fieldTexts(c.line, c.delimiter), c.fields) << c.why;
    EXPECT_TRUE(splitFields("\"1\",2", {',', false})[0].quoted);
    EXPECT_FALSE(splitFields("\"1\",2", {',', false})[1].quoted);
}

TEST(TextConversionRules, OnlyAWholeNumberInBasicsSyntaxIsANumber) {
    for (const char* text : {"1", "-1", "+1", ".5", "5.", "-.025", "1E5", "1e-5", "2.5D+3", "007"})
        EXPECT_TRUE(isNumberText(text)) << text;
    for (const char* text :
         {"", "-", ".", "+.", "1e", "1E+", "12abc", "1.2.3", "NaN", "inf", "0x1A", "1/2", "50%"})
        EXPECT_FALSE(isNumberText(text)) << text;
}

TEST(TextConversionRules, AFieldReadsAsANumberOrAsEmptyButNeverAsAnInventedNumber) {
    struct Case {
        const char* why;
        TextField field;
        FieldFormat format;
        FieldKind kind;
        double value;
    };
    const FieldFormat comma{',', false};
    const FieldFormat semicolon{';', true};
    const FieldFormat blank{' ', false};
    const std::vector<Case> cases = {
        {"a plain number", {"20.5", false}, comma, FieldKind::Number, 20.5},
        {"zero is a number", {"0", false}, comma, FieldKind::Number, 0.0},
        {"padding goes", {" 1 234 ", false}, comma, FieldKind::Number, 1234.0},
        {"an empty field", {"", false}, comma, FieldKind::Empty, 0.0},
        {"a blank field", {"  ", false}, comma, FieldKind::Empty, 0.0},
        {"a quoted number", {"2.5", true}, comma, FieldKind::Number, 2.5},
        {"a quoted thousands separator", {"1,234", true}, comma, FieldKind::Number, 1234.0},
        {"separators in groups of three", {"-1,234,567.5", true}, comma, FieldKind::Number, -1234567.5},
        {"a comma that groups nothing", {"1,23", true}, comma, FieldKind::NotANumber, 0.0},
        {"a separator without its quotes", {"1,234", false}, comma, FieldKind::NotANumber, 0.0},
        {"a decimal comma", {"2,5", false}, semicolon, FieldKind::Number, 2.5},
        {"a quoted decimal comma", {"-0,125", true}, semicolon, FieldKind::Number, -0.125},
        {"points group the thousands", {"1.234,5", false}, semicolon, FieldKind::Number, 1234.5},
        {"a point alone stays a point", {"1.5", false}, semicolon, FieldKind::Number, 1.5},
        {"two commas", {"1,2,3", false}, semicolon, FieldKind::NotANumber, 0.0},
        {"letters", {"abc", false}, comma, FieldKind::NotANumber, 0.0},
        {"a number followed by letters", {"12abc", false}, comma, FieldKind::NotANumber, 0.0},
        {"NaN", {"NaN", false}, blank, FieldKind::NotANumber, 0.0},
        {"a dash", {"-", false}, comma, FieldKind::NotANumber, 0.0},
        {"n/a", {"n/a", false}, comma, FieldKind::NotANumber, 0.0},
        {"the largest float", {"3.4E38", false}, comma, FieldKind::Number, 3.4e38},
        {"nine digits of it", {"3.40282347E38", false}, comma, FieldKind::Number, 3.40282347e38},
        {"rounding beyond the largest float", {"3.4028236E38", false}, comma, FieldKind::Overflow, 0.0},
        {"beyond a float", {"4E38", false}, comma, FieldKind::Overflow, 0.0},
        {"beyond a double", {"1D999", false}, comma, FieldKind::Overflow, 0.0},
    };
    for (const Case& c : cases) {
        const FieldReading reading = readField(c.field, c.format);
        EXPECT_EQ(reading.kind, c.kind) << c.why;
        EXPECT_DOUBLE_EQ(reading.value, c.value) << c.why;
    }
}

TEST(TextConversionRules, ItemNamesAreCutToTwelveBytesOnACharacterBoundary) {
    EXPECT_EQ(itemNameText("  conc (mM) "), "conc (mM)");
    EXPECT_EQ(itemNameText("temperature_C"), "temperature_");
    EXPECT_EQ(itemNameText("a\tb\x7f"
                           "c"),
              "a b c");
    // Six two-byte characters fill the name; after five and a letter the
    // sixth would break in two, so it goes whole.
    EXPECT_EQ(itemNameText("濃度濃度濃度濃度"), "濃度濃度濃度");
    EXPECT_EQ(itemNameText("x濃度濃度濃度濃度"), "x濃度濃度濃");
    EXPECT_EQ(itemNameText("ｶﾀｶﾅｶﾀｶﾅｶﾀｶﾅｶﾀ"), "ｶﾀｶﾅｶﾀｶﾅｶﾀｶﾅ");
    // Half a character (a lead byte without its trail) is no character.
    EXPECT_EQ(itemNameText("ab\x81"), "ab?");
    EXPECT_EQ(itemNameText("ab\x81 c"), "ab? c");
}

TEST(TextConversionRules, Utf8IsTakenWhenItIsMarkedOrWellFormedBeyondAscii) {
    const std::string utf8Name = reinterpret_cast<const char*>(u8"濃度");
    const std::string sjisName = "濃度";
    struct Case {
        const char* why;
        std::string bytes;
        TextEncoding encoding;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"plain ASCII", "1,2", TextEncoding::ShiftJis, "1,2"},
        {"a byte-order mark goes",
         "\xEF\xBB\xBF"
         "1,2",
         TextEncoding::Utf8, "1,2"},
        {"UTF-8 names", utf8Name + ",x", TextEncoding::Utf8, sjisName + ",x"},
        {"Shift-JIS stays", sjisName + ",x", TextEncoding::ShiftJis, sjisName + ",x"},
        {"what Shift-JIS cannot hold", reinterpret_cast<const char*>(u8"é濃😀,1"), TextEncoding::Utf8,
         "?濃?,1"},
        {"a cut UTF-8 character is no UTF-8", utf8Name.substr(0, 4), TextEncoding::ShiftJis,
         utf8Name.substr(0, 4)},
        {"an overlong form is no UTF-8", "\xC0\xAF", TextEncoding::ShiftJis, "\xC0\xAF"},
    };
    for (const Case& c : cases) {
        const DecodedText decoded = decodedText(c.bytes);
        EXPECT_EQ(decoded.encoding, c.encoding) << c.why;
        EXPECT_EQ(decoded.text, c.text) << c.why;
    }
}

TEST(TextConversionRules, TheReportTellsWhatBecameOfTheTextInOneLine) {
    struct Case {
        ConversionCounts counts;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{false, 0, 3, false, 0}, "数値でない 3 個のデータを空欄にしました ...."},
        {{true, 0, 0, false, 0}, "見出しを項目名にしました ...."},
        {{false, 2, 0, false, 0}, "コメント 2 行を除きました ...."},
        {{false, 0, 0, true, 500}, "500 行で打ち切りました ...."},
        {{true, 4, 0, false, 0}, "見出しを項目名にし、コメント 4 行を除きました ...."},
        {{true, 0, 12, false, 0}, "見出しを項目名にし、数値でない 12 個のデータを空欄にしました ...."},
        // Too long with every part in full: the shorter wording first, then
        // the header goes, then the comments.
        {{true, 4, 3, false, 0},
         "見出しを項目名にし、コメント 4 行を除き、数値でない 3 個を空欄にしました ...."},
        {{true, 4, 3, true, 500},
         "コメント 4 行を除き、数値でない 3 個を空欄にし、500 行で打ち切りました ...."},
        {{true, 1234, 3500, true, 500}, "数値でない 3500 個を空欄にし、500 行で打ち切りました ...."},
    };
    for (const Case& c : cases) {
        const std::string message = conversionReport(c.counts);
        EXPECT_EQ(message, c.message);
        EXPECT_LE(message.size(), 78u) << message;
    }
}

}  // namespace
