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
};

// DOS text files may end with a Ctrl-Z; what follows it is not part of the text.
constexpr int DOS_END_OF_TEXT = 0x1A;

// Bytes held in memory, read as those of a file are: a Ctrl-Z ends them.
class MemoryReader : public ByteReader {
public:
    explicit MemoryReader(std::string_view bytes) : bytes_(bytes) {}
    int peek() override {
        if (pos_ >= bytes_.size()) return -1;
        const int c = static_cast<unsigned char>(bytes_[pos_]);
        return c == DOS_END_OF_TEXT ? -1 : c;
    }
    int get() override {
        const int c = peek();
        if (c >= 0) ++pos_;
        return c;
    }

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
