#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// Every code below 128, the control codes included.
std::string everyAsciiCode() {
    std::string codes;
    for (int code = 0; code < 0x80; ++code) codes += static_cast<char>(code);
    return codes;
}

struct RoundTrip {
    const char* name;
    std::string sjis;
    std::string utf8;
};

TEST(Encoding, RoundTripsBothWays) {
    const RoundTrip cases[] = {
        {"ascii, backslash and tilde", "A\\~ z", utf8(u8"A\\~ z")},
        {"every ascii code", everyAsciiCode(), everyAsciiCode()},
        {"ascii around a kanji", everyAsciiCode() + "\x8A\xBF" + everyAsciiCode(),
         everyAsciiCode() + utf8(u8"漢") + everyAsciiCode()},
        {"half-width katakana", "\xB1\xB2\xDF", utf8(u8"ｱｲﾟ")},
        {"full-width yen", "\x81\x8F", utf8(u8"￥")},
        {"roman numeral two", "\x87\x55", utf8(u8"Ⅱ")},
        {"box drawing", "\x84\x9F\x84\xA0", utf8(u8"─│")},
        {"kanji and kana", "\x8A\xBF\x8E\x9A\x82\xA0", utf8(u8"漢字あ")},
        {"program name literal", "ヴェルナⅡ", utf8(u8"ヴェルナⅡ")},
        {"IBM extension", "\xFC\x4B", utf8(u8"黑")},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sjis_to_utf8(c.sjis), c.utf8);
        bool lossless = false;
        EXPECT_EQ(utf8_to_sjis(c.utf8, &lossless), c.sjis);
        EXPECT_TRUE(lossless);
    }
}

TEST(Encoding, HostVariantsOfJapaneseSymbolsArriveAsTheirCp932Codes) {
    // Input methods on the host send these forms; the machine has one code each.
    const RoundTrip cases[] = {
        {"yen sign", "\x5C", utf8(u8"¥")},
        {"wave dash", "\x81\x60", utf8(u8"〜")},
        {"minus sign", "\x81\x7C", utf8(u8"−")},
        {"double vertical line", "\x81\x61", utf8(u8"‖")},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        bool lossless = false;
        EXPECT_EQ(utf8_to_sjis(c.utf8, &lossless), c.sjis);
        EXPECT_TRUE(lossless);
    }
}

TEST(Encoding, InvalidShiftJisBecomesReplacementCharacters) {
    const std::string bad = utf8(u8"\uFFFD");
    const RoundTrip cases[] = {
        {"unassigned one-byte codes", "a\x80\xA0\xFD\xFF", "a" + bad + bad + bad + bad},
        {"unassigned two-byte code is one character", "\x85\x40z", bad + "z"},
        {"lead byte before a non-trail keeps the next byte", "\x81 x", bad + " x"},
        {"lead byte at the end", "ab\x88", "ab" + bad},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sjis_to_utf8(c.sjis), c.utf8);
    }
}

TEST(Encoding, CharactersCp932CannotHoldAreDroppedAndReported) {
    const RoundTrip cases[] = {
        {"accented letter", "ab", utf8(u8"aéb")},
        {"emoji", "\x8A\xBF", utf8(u8"漢😀")},
        {"broken UTF-8 sequence", "(x", "\xC3(x"},
        {"truncated sequence at the end", "a", "a\xE6\xBC"},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        bool lossless = true;
        EXPECT_EQ(utf8_to_sjis(c.utf8, &lossless), c.sjis);
        EXPECT_FALSE(lossless);
    }
    // Without a report asked for. (The text stays out of the macro, whose
    // stringised argument would have to be Shift-JIS.)
    const std::string accented = utf8(u8"aé");
    EXPECT_EQ(utf8_to_sjis(accented), "a");
}

TEST(Encoding, LongTextsConvertWhole) {
    std::string sjis;
    std::string host;
    for (int i = 0; i < 1000; ++i) {
        sjis += "\x8A\xBF\xB1";
        host += utf8(u8"漢ｱ");
    }
    EXPECT_EQ(sjis_to_utf8(sjis), host);
    EXPECT_EQ(utf8_to_sjis(host), sjis);
    EXPECT_EQ(sjis_to_utf8(""), "");
}

}  // namespace
