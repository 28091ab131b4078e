#include "document/field_reader.h"

#include <cfloat>
#include <cmath>

#include "document/data_file_format.h"
#include "platform/files.h"

std::string FieldReader::raw() {
    std::string field;
    if (!failed()) {
        fail(read_item(bytes_, afterComma_, field));
    }
    return failed() ? std::string() : field;
}

std::string FieldReader::text() {
    return textFromField(raw());
}

double FieldReader::number() {
    const std::string field = raw();
    if (failed()) {
        return 0.0;
    }
    if (!isNumberField(field)) {
        fail(DosError::TypeMismatch);
        return 0.0;
    }
    double value = 0.0;
    fail(dos_number_from_text(field, value));
    return failed() ? 0.0 : value;
}

int16_t FieldReader::integer(int low, int high) {
    const double value = std::nearbyint(number());
    if (failed()) {
        return 0;
    }
    if (value < INT16_MIN || value > INT16_MAX) {
        fail(DosError::Overflow);
        return 0;
    }
    if (value < low || value > high) {
        fail(DosError::SubscriptOutOfRange);
        return 0;
    }
    return static_cast<int16_t>(value);
}

float FieldReader::float32() {
    const double value = number();
    // A value beyond single precision would become infinite in the table.
    if (std::fabs(value) > FLT_MAX) {
        fail(DosError::Overflow);
    }
    return failed() ? 0.0f : static_cast<float>(value);
}

double FieldReader::float64() {
    return number();
}

void FieldReader::skipLine() {
    std::string line;
    if (!failed()) {
        fail(read_line(bytes_, line));
        afterComma_ = false;
    }
}

void FieldReader::fail(DosError error) {
    if (error_ == DosError::None) {
        error_ = error;
    }
}
