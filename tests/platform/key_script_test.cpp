#include <gtest/gtest.h>

#include "platform/headless/key_script.h"

namespace {

ScriptToken key(Key k) {
    ScriptToken token;
    token.key = std::move(k);
    return token;
}
ScriptToken wait(int64_t seconds) {
    ScriptToken token;
    token.kind = ScriptTokenKind::Wait;
    token.wait_seconds = seconds;
    return token;
}
ScriptToken snap(std::string name) {
    ScriptToken token;
    token.kind = ScriptTokenKind::Snap;
    token.snap_name = std::move(name);
    return token;
}

std::vector<ScriptToken> keys_of(std::string_view script) {
    const KeyScript parsed = parse_key_script(script);
    EXPECT_EQ(parsed.error, "") << script;
    return parsed.tokens;
}

struct NamedCase {
    const char* name;
    Key key;
};

TEST(KeyScript, EveryKeyNameInAnyCase) {
    const NamedCase cases[] = {
        {"F1", special_key(KeyNumber::F1)},
        {"f5", special_key(KeyNumber::F5)},
        {"F10", special_key(KeyNumber::F10)},
        {"S-F1", special_key(KeyNumber::ShiftF1)},
        {"s-f9", special_key(KeyNumber::ShiftF9)},
        {"S-F10", special_key(KeyNumber::ShiftF10)},
        {"HOME", special_key(KeyNumber::Home)},
        {"Help", special_key(KeyNumber::Help)},
        {"END", special_key(KeyNumber::Help)},
        {"up", special_key(KeyNumber::Up)},
        {"DOWN", special_key(KeyNumber::Down)},
        {"LEFT", special_key(KeyNumber::Left)},
        {"RIGHT", special_key(KeyNumber::Right)},
        {"RollUp", special_key(KeyNumber::RollUp)},
        {"ROLLDOWN", special_key(KeyNumber::RollDown)},
        {"INS", special_key(KeyNumber::Ins)},
        {"del", special_key(KeyNumber::Del)},
        {"BS", "\x08"},
        {"TAB", "\x09"},
        {"Enter", "\x0D"},
        {"ESC", "\x1B"},
        {"SPACE", " "},
        {"C-V", special_key(KeyNumber::Paste)},
        {"s-ins", special_key(KeyNumber::Paste)},
        {"c-c", special_key(KeyNumber::Copy)},
    };
    for (const NamedCase& c : cases) {
        EXPECT_EQ(keys_of(c.name), (std::vector<ScriptToken>{key(c.key)})) << c.name;
    }
    // Every function key, plain and shifted, has its own number.
    for (int i = 1; i <= 10; ++i) {
        const std::vector<ScriptToken> tokens = keys_of("F" + std::to_string(i) + " S-F" + std::to_string(i));
        ASSERT_EQ(tokens.size(), 2u);
        EXPECT_EQ(tokens[0].key[1], static_cast<char>(58 + i));
        EXPECT_EQ(tokens[1].key[1], static_cast<char>(83 + i));
    }
}

TEST(KeyScript, QuotedTextTypesOneShiftJisKeyPerCharacter) {
    // u8 literals: the script arrives as UTF-8 from the host.
    const auto tokens = keys_of(reinterpret_cast<const char*>(u8"\"aZ 1\" \"\u30A2\uFF71\u6F22\"  \"\""));
    EXPECT_EQ(tokens, (std::vector<ScriptToken>{key("a"), key("Z"), key(" "), key("1"), key("\x83\x41"),
                                                key("\xB1"), key("\x8A\xBF")}));
}

TEST(KeyScript, EscapedQuoteAndBackslash) {
    EXPECT_EQ(keys_of(R"("a\"b" "\\")"),
              (std::vector<ScriptToken>{key("a"), key("\""), key("b"), key("\\")}));
    EXPECT_EQ(keys_of(R"("\"")"), (std::vector<ScriptToken>{key("\"")}));
}

TEST(KeyScript, WaitsSnapsAndKeysInOrderAcrossAnyBlanks) {
    EXPECT_EQ(keys_of(" ESC\tWAIT:90\n\r\nsnap:Menu-1.a  wait:0 F3 "),
              (std::vector<ScriptToken>{key("\x1B"), wait(90), snap("Menu-1.a"), wait(0),
                                        key(special_key(KeyNumber::F3))}));
    EXPECT_TRUE(keys_of("").empty());
    EXPECT_TRUE(keys_of(" \n ").empty());
}

TEST(KeyScript, BadScriptsAreRejectedWhole) {
    const char* bad[] = {
        "F11",      "S-F0",           "SF1",   "ENTERX",   "WAIT:",     "WAIT:-1",
        "WAIT:1.5", "WAIT:123456789", "SNAP:", "SNAP:a/b", "SNAP:../x", "SNAP:.hidden",
        "F1 \"abc", "\"a\"F1",        "a",     "\"\xff\"", "F1 BOGUS",
    };
    for (const char* script : bad) {
        const KeyScript parsed = parse_key_script(script);
        EXPECT_NE(parsed.error, "") << script;
        EXPECT_TRUE(parsed.tokens.empty()) << script;
    }
    EXPECT_EQ(parse_key_script("F1 \"ab\ncd").error.find('\n'), std::string::npos) << "one line to report";
    // A character that Shift-JIS cannot hold cannot be typed.
    EXPECT_NE(parse_key_script(reinterpret_cast<const char*>(u8"\"\U0001F600\"")).error, "");
}

}  // namespace
