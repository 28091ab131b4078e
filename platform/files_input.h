#pragma once
// Reading of sequential files in the manner of BASIC's LINE INPUT# and
// INPUT#, over any source of bytes.

#include <string>

#include "platform/dos_error.h"

class ByteReader {
public:
    virtual ~ByteReader() = default;
    // The next byte (0 to 255) or -1 at the end.
    virtual int peek() = 0;
    virtual int get() = 0;
};

// One line without its end; CR LF, LF and a lone CR all end a line.
DosError read_line(ByteReader& reader, std::string& line);

// One comma-separated item. after_comma tells whether the previous item
// ended at a comma; it is updated for the next call, so that a comma just
// before the end of the file still yields its empty field.
DosError read_item(ByteReader& reader, bool& after_comma, std::string& item);
