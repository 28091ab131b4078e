// Copies a C++ source file, writing every non-ASCII character of its plain
// narrow string literals as \x escapes of its Shift-JIS (CP932) bytes.
//
// The program is compiled with -fexec-charset=CP932, which clang does not
// offer; the fuzzing build is made with clang, so it compiles copies in
// which the literals already carry the bytes g++ would have produced.
// Comments, u8/u/U/L literals and everything else pass through unchanged.
//
// Usage: cp932_literals INPUT OUTPUT

#include <iconv.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool toCp932(const std::string& utf8, std::string& out) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = utf8;
    out.assign(in.size() * 2 + 8, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t srcLeft = in.size();
    size_t dstLeft = out.size();
    const size_t result = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (result == static_cast<size_t>(-1) || srcLeft != 0) return false;
    out.resize(out.size() - dstLeft);
    return true;
}

class Rewriter {
public:
    explicit Rewriter(const std::string& text) : s_(text) {}

    bool run(std::string& out) {
        while (pos_ < s_.size()) {
            if (!step()) return false;
        }
        out = out_;
        return true;
    }

private:
    bool step() {
        const char c = s_[pos_];
        if (startsWith("//")) return copyUntil("\n");
        if (startsWith("/*")) return copyUntil("*/", true);
        if (c == '"') return literal("");
        if (c == '\'') return charLiteral();
        if (std::isdigit(static_cast<unsigned char>(c))) return number();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return identifier();
        out_ += c;
        ++pos_;
        return true;
    }

    bool startsWith(const char* text) const {
        return s_.compare(pos_, std::char_traits<char>::length(text), text) == 0;
    }

    bool copyUntil(const std::string& end, bool includeEnd = false) {
        const size_t at = s_.find(end, pos_ + 2);
        const size_t stop = at == std::string::npos ? s_.size() : at + (includeEnd ? end.size() : 0);
        out_.append(s_, pos_, stop - pos_);
        pos_ = stop;
        return true;
    }

    // pp-numbers, so that the digit separator of 1'000 is no char literal.
    bool number() {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            const bool separator =
                c == '\'' && pos_ + 1 < s_.size() && std::isalnum(static_cast<unsigned char>(s_[pos_ + 1]));
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && !separator) break;
            out_ += c;
            ++pos_;
            if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && pos_ < s_.size() &&
                (s_[pos_] == '+' || s_[pos_] == '-')) {
                out_ += s_[pos_++];
            }
        }
        return true;
    }

    bool identifier() {
        const size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
            ++pos_;
        const std::string word = s_.substr(start, pos_ - start);
        const bool prefix = word == "u8" || word == "u" || word == "U" || word == "L" || word == "R" ||
                            word == "u8R" || word == "uR" || word == "UR" || word == "LR";
        if (prefix && pos_ < s_.size() && s_[pos_] == '"') {
            return literal(word);
        }
        out_ += word;
        return true;
    }

    bool charLiteral() {
        const size_t start = pos_++;
        while (pos_ < s_.size() && s_[pos_] != '\'' && s_[pos_] != '\n') {
            pos_ += s_[pos_] == '\\' ? 2 : 1;
        }
        ++pos_;
        out_.append(s_, start, pos_ - start);
        return true;
    }

    // The body of a literal in source form; raw bodies are escaped first.
    bool literal(const std::string& prefix) {
        const bool raw = !prefix.empty() && prefix.back() == 'R';
        const bool narrow = prefix.empty() || prefix == "R";
        std::string body;
        const size_t start = pos_;
        if (raw) {
            const size_t open = s_.find('(', pos_);
            const std::string close = ")" + s_.substr(pos_ + 1, open - pos_ - 1) + "\"";
            const size_t end = s_.find(close, open);
            if (open == std::string::npos || end == std::string::npos) return false;
            body = s_.substr(open + 1, end - open - 1);
            pos_ = end + close.size();
        } else {
            ++pos_;
            while (pos_ < s_.size() && s_[pos_] != '"') {
                if (s_[pos_] == '\n') return false;
                pos_ += s_[pos_] == '\\' ? 2 : 1;
            }
            if (pos_ >= s_.size()) return false;
            body = s_.substr(start + 1, pos_ - start - 1);
            ++pos_;
        }
        if (!narrow || !hasHighBytes(body)) {
            out_ += prefix;
            out_.append(s_, start, pos_ - start);
            return true;
        }
        std::string converted;
        if (!escapeBody(raw ? escapeRaw(body) : body, converted)) return false;
        out_ += "\"" + converted + "\"";
        return true;
    }

    static bool hasHighBytes(const std::string& text) {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80) return true;
        }
        return false;
    }

    static std::string escapeRaw(const std::string& body) {
        std::string out;
        for (const char c : body) {
            if (c == '\\' || c == '"') {
                out += '\\';
                out += c;
            } else if (c == '\n') {
                out += "\\n";
            } else {
                out += c;
            }
        }
        return out;
    }

    // Escapes stay as written; each run of non-ASCII characters becomes the
    // \x escapes of its CP932 bytes, and a hex digit right after them starts
    // a new literal so that it does not join the last escape.
    static bool escapeBody(const std::string& body, std::string& out) {
        size_t i = 0;
        while (i < body.size()) {
            const unsigned char c = static_cast<unsigned char>(body[i]);
            if (c == '\\') {
                out.append(body, i, 2);
                i += 2;
                continue;
            }
            if (c < 0x80) {
                out += body[i++];
                continue;
            }
            size_t end = i;
            while (end < body.size() && static_cast<unsigned char>(body[end]) >= 0x80) ++end;
            std::string bytes;
            if (!toCp932(body.substr(i, end - i), bytes)) return false;
            for (const char b : bytes) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(b));
                out += escape;
            }
            i = end;
            if (i < body.size() && std::isxdigit(static_cast<unsigned char>(body[i]))) out += "\" \"";
        }
        return true;
    }

    const std::string& s_;
    size_t pos_ = 0;
    std::string out_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: cp932_literals INPUT OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    std::string out;
    const std::string source = text.str();
    if (!Rewriter(source).run(out)) {
        std::cerr << argv[1] << ": a literal could not be converted\n";
        return 1;
    }
    std::ofstream(argv[2], std::ios::binary) << out;
    return 0;
}
