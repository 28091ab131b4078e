#pragma once
// Reading of sequential files in the manner of BASIC's LINE INPUT# and
// INPUT#, over any source of bytes.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

class ByteReader {
public:
    virtual ~ByteReader() = default;
    // The next byte (0 to 255) or -1 at the end.
    virtual int peek() = 0;
    virtual int get() = 0;
    // The bytes from the position on that are already at hand, those that
    // peek and get would give, so that a line or an item can be taken as a
    // span; empty when the next ones are still to be read, or never are.
    virtual std::string_view buffered() { return {}; }
    // Passes over count of the bytes that buffered() gave.
    virtual void skip(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) get();
    }
};

// DOS text files may end with a Ctrl-Z; what follows it is not part of the text.
constexpr int DOS_END_OF_TEXT = 0x1A;

// Bytes held in memory, read as those of a file are: a Ctrl-Z ends them.
class MemoryReader : public ByteReader {
public:
    explicit MemoryReader(std::string_view bytes)
        : bytes_(bytes.substr(0, bytes.find(static_cast<char>(DOS_END_OF_TEXT)))) {}
    int peek() override { return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_]) : -1; }
    int get() override {
        const int c = peek();
        if (c >= 0) ++pos_;
        return c;
    }
    std::string_view buffered() override { return bytes_.substr(pos_); }
    void skip(std::size_t count) override { pos_ += count; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// One line without its end; CR LF, LF and a lone CR all end a line.
DosError read_line(ByteReader& reader, std::string& line);

// One comma-separated item. after_comma tells whether the previous item
// ended at a comma; it is updated for the next call, so that a comma just
// before the end of the file still yields its empty field.
DosError read_item(ByteReader& reader, bool& after_comma, std::string& item);
