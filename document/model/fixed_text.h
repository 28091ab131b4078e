#pragma once
// Texts of the document are fixed-width Shift-JIS byte fields, because the
// data file, the screens and the printouts all lay them out by byte columns.
// Assigning a longer text cuts it at the field width in bytes (a two-byte
// character counts two); a shorter one is padded with blanks. Reading gives
// all N bytes; trimmed() gives the bare text.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The text without its trailing blanks.
inline std::string trimRight(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    return std::string(text.substr(0, end));
}

template <std::size_t N>
class FixedText {
public:
    FixedText() { bytes_.fill(' '); }
    FixedText(std::string_view text) { assign(text); }  // NOLINT: fields are assigned from literals
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    void assign(std::string_view text) {
        bytes_.fill(' ');
        const std::size_t length = text.size() < N ? text.size() : N;
        for (std::size_t i = 0; i < length; ++i) {
            bytes_[i] = text[i];
        }
    }

    std::string str() const { return std::string(bytes_.data(), N); }
    std::string trimmed() const { return trimRight(std::string_view(bytes_.data(), N)); }
    std::string_view view() const { return std::string_view(bytes_.data(), N); }
    static constexpr std::size_t width() { return N; }

    bool operator==(const FixedText&) const = default;

private:
    std::array<char, N> bytes_{};
};

using text2 = FixedText<2>;
using text5 = FixedText<5>;
using text12 = FixedText<12>;
using text20 = FixedText<20>;
using text30 = FixedText<30>;
using text67 = FixedText<67>;
