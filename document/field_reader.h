#pragma once
// Takes the fields of a data file one after another, as a stream. The first
// failure sticks: every later read returns a neutral value without touching
// the bytes, so a section can be read to its end and judged once.

#include <cstdint>
#include <string>

#include "platform/dos_error.h"
#include "platform/files_input.h"

class FieldReader {
public:
    explicit FieldReader(ByteReader& bytes) : bytes_(bytes) {}

    // The field as it stands (quotes removed).
    std::string raw();
    // A text field with its double quotes restored.
    std::string text();
    // A number where a number belongs; a text there makes the file malformed.
    double number();
    // A number rounded to an integer that must lie in [low, high].
    int16_t integer(int low = INT16_MIN, int high = INT16_MAX);
    float float32();
    double float64();
    // Skips the rest of the current line.
    void skipLine();

    // Marks the file malformed from outside, for checks across fields.
    void fail(DosError error);
    bool failed() const { return error_ != DosError::None; }
    DosError error() const { return error_; }

private:
    ByteReader& bytes_;
    bool afterComma_ = false;  // a comma just read still owes its item
    DosError error_ = DosError::None;
};
