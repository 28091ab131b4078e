/*
 * Turns the text of a key script into tokens in one pass from left to right. The parser skips
 * blanks, then hands each item to the reader for quoted text or to the one for bare words, and
 * both move the shared position past what they read and append to the shared result. The first
 * error stops the pass and empties the token list, so a caller gets either the whole script or
 * just a message.
 */
#include "platform/headless/key_script.h"

#include <array>
#include <utility>

#include "platform/encoding.h"

namespace {
// Names are written in capitals because word() compares them with the capitalised word. They are
// views of string literals, so they stay valid for the whole run.
struct NamedKey {
    std::string_view name;
    Key key;
};

std::vector<NamedKey> make_named_keys() {
    std::vector<NamedKey> keys = {
        {"HOME", special_key(KeyNumber::Home)},
        {"HELP", special_key(KeyNumber::Help)},
        // The machine's HELP key is the END key of other keyboards.
        {"END", special_key(KeyNumber::Help)},
        {"UP", special_key(KeyNumber::Up)},
        {"DOWN", special_key(KeyNumber::Down)},
        {"LEFT", special_key(KeyNumber::Left)},
        {"RIGHT", special_key(KeyNumber::Right)},
        {"ROLLUP", special_key(KeyNumber::RollUp)},
        {"ROLLDOWN", special_key(KeyNumber::RollDown)},
        {"INS", special_key(KeyNumber::Ins)},
        {"DEL", special_key(KeyNumber::Del)},
        {"BS", Key{"\x08"}},
        {"TAB", Key{"\x09"}},
        {"ENTER", Key{"\x0D"}},
        {"ESC", Key{"\x1B"}},
        {"SPACE", Key{" "}},
        {"C-V", special_key(KeyNumber::Paste)},
        {"S-INS", special_key(KeyNumber::Paste)},
        {"C-C", special_key(KeyNumber::Copy)},
    };
    static constexpr std::array<std::string_view, 10> function_names = {"F1", "F2", "F3", "F4", "F5",
                                                                        "F6", "F7", "F8", "F9", "F10"};
    static constexpr std::array<std::string_view, 10> shift_names = {"S-F1", "S-F2", "S-F3", "S-F4", "S-F5",
                                                                     "S-F6", "S-F7", "S-F8", "S-F9", "S-F10"};
    // Counts up from F1 and ShiftF1, so each group of ten must have consecutive values in
    // KeyNumber: i = 9 has to land on F10.
    for (int i = 0; i < 10; ++i) {
        const int f1 = static_cast<int>(KeyNumber::F1);
        const int shift_f1 = static_cast<int>(KeyNumber::ShiftF1);
        keys.push_back({function_names[i], special_key(static_cast<KeyNumber>(f1 + i))});
        keys.push_back({shift_names[i], special_key(static_cast<KeyNumber>(shift_f1 + i))});
    }
    return keys;
}

const std::vector<NamedKey>& named_keys() {
    // Built at the first call and kept, since it is searched for every bare word.
    static const std::vector<NamedKey> keys = make_named_keys();
    return keys;
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Changes only a to z and keeps the length, so bytes of UTF-8 characters pass unaltered and
// offsets into the result fit the original word.
std::string upper_ascii(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

// Length of the UTF-8 sequence starting at text[at]; 0 when it is malformed.
size_t utf8_length(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    // Tested before the following bytes are read, so a sequence cut off by the end of the script
    // is not read past it.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto follow = static_cast<unsigned char>(text[at + i]);
        // The bytes E3 81 82 give 3, while E3 81 followed by a quote (22) gives 0.
        if (follow < 0x80 || follow > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Good for one run, as run() moves the result out. It holds only a view of the script, which must
// outlive it.
class Parser {
public:
    explicit Parser(std::string_view script) : script_(script) {}

    KeyScript run() {
        for (;;) {
            while (at_ < script_.size() && is_blank(script_[at_])) {
                ++at_;
            }
            // The error is looked at here because the readers return nothing. Both consume at
            // least one character, so the loop comes to an end.
            if (at_ >= script_.size() || !result_.error.empty()) {
                break;
            }
            if (script_[at_] == '"') {
                quoted_text();
            } else {
                word();
            }
        }
        if (!result_.error.empty()) {
            result_.tokens.clear();
        }
        // A member is not moved by a plain return, so the move is spelled out to spare a copy of
        // the tokens.
        return std::move(result_);
    }

private:
    void fail(std::string message) {
        // The message quotes the script, which may span lines of a key file;
        // it is reported on one line.
        for (char& c : message) {
            // Without the cast, bytes of UTF-8 characters could count as negative and be blanked.
            if (static_cast<unsigned char>(c) < 0x20) {
                c = ' ';
            }
        }
        // The first error is kept, as it is the one nearest the cause.
        if (result_.error.empty()) {
            result_.error = std::move(message);
        }
    }

    void push_key(Key key) {
        ScriptToken token;
        token.key = std::move(key);
        result_.tokens.push_back(std::move(token));
    }

    void quoted_text() {
        const size_t start = at_;
        ++at_;
        for (;;) {
            if (at_ >= script_.size()) {
                fail("unterminated text: " + std::string(script_.substr(start)));
                return;
            }
            const char c = script_[at_];
            if (c == '"') {
                ++at_;
                break;
            }
            // Only an escaped quote or backslash is special. Before any other character the
            // backslash is an ordinary one and goes through typed_character().
            if (c == '\\' && at_ + 1 < script_.size() &&
                (script_[at_ + 1] == '"' || script_[at_ + 1] == '\\')) {
                push_key(Key(1, script_[at_ + 1]));
                at_ += 2;
                continue;
            }
            if (!typed_character()) {
                return;
            }
        }
        // Text must end at a blank or the end of the script, so "AB"ENTER is refused, not split
        // into two items.
        if (at_ < script_.size() && !is_blank(script_[at_])) {
            // The + 1 takes in the offending byte: for "AB"X the message shows all five
            // characters.
            fail("no blank after text: " + std::string(script_.substr(start, at_ - start + 1)));
        }
    }

    // Reads one character at at_ and moves on only when it became a key; on false the error is set
    // and the caller must stop.
    bool typed_character() {
        const size_t length = utf8_length(script_, at_);
        if (length == 0) {
            fail("text is not UTF-8");
            return false;
        }
        const std::string_view character = script_.substr(at_, length);
        bool lossless = true;
        Key key = utf8_to_sjis(character, &lossless);
        // A character with no exact Shift-JIS form is an error, so a script cannot type a
        // substitute unnoticed.
        if (!lossless || key.empty()) {
            fail("character cannot be typed: " + std::string(character));
            return false;
        }
        push_key(std::move(key));
        at_ += length;
        return true;
    }

    void word() {
        const size_t start = at_;
        while (at_ < script_.size() && !is_blank(script_[at_])) {
            ++at_;
        }
        const std::string_view text = script_.substr(start, at_ - start);
        // Capitals serve only for the comparison. wait() and snap() get the word as written, so
        // snap:Main1 is understood and keeps the name Main1.
        const std::string upper = upper_ascii(text);
        for (const NamedKey& named : named_keys()) {
            if (upper == named.name) {
                push_key(named.key);
                return;
            }
        }
        if (upper == "HOLD") {
            ScriptToken token;
            token.kind = ScriptTokenKind::Hold;
            result_.tokens.push_back(std::move(token));
        } else if (upper.starts_with("WAIT:")) {
            wait(text);
        } else if (upper.starts_with("SNAP:")) {
            snap(text);
        } else {
            fail("unknown token: " + std::string(text));
        }
    }

    void wait(std::string_view text) {
        // Both WAIT: and SNAP: are five characters long, and word() has checked the prefix before
        // calling.
        const std::string_view digits = text.substr(5);
        // Eight digits are years of headless time, far beyond any script,
        // and keep the clock arithmetic clear of overflow.
        if (digits.empty() || digits.size() > 8) {
            fail("bad wait: " + std::string(text));
            return;
        }
        int64_t seconds = 0;
        for (char c : digits) {
            // Signs and points are refused too, so the value lies between 0 and 99999999. For
            // WAIT:90 it grows from 0 to 9 to 90.
            if (c < '0' || c > '9') {
                fail("bad wait: " + std::string(text));
                return;
            }
            seconds = seconds * 10 + (c - '0');
        }
        ScriptToken token;
        token.kind = ScriptTokenKind::Wait;
        token.wait_seconds = seconds;
        result_.tokens.push_back(std::move(token));
    }

    void snap(std::string_view text) {
        const std::string_view name = text.substr(5);
        // The name becomes part of a file name beside the snap prefix.
        bool plain = !name.empty() && name[0] != '.';
        for (char c : name) {
            const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                 c == '_' || c == '-' || c == '.';
            plain = plain && allowed;
        }
        if (!plain) {
            fail("bad snap name: " + std::string(text));
            return;
        }
        ScriptToken token;
        token.kind = ScriptTokenKind::Snap;
        token.snap_name = std::string(name);
        result_.tokens.push_back(std::move(token));
    }

    std::string_view script_;
    size_t at_ = 0;
    KeyScript result_;
};
}  // namespace

KeyScript parse_key_script(std::string_view utf8_script) {
    // The error and the snap names are copied out of the script, so they do not depend on its text
    // after the return.
    return Parser(utf8_script).run();
}
