#include "document/data_file_parser.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "document/data_file_writer.h"
#include "document/model/cell_code.h"
#include "document/model/number_text.h"
#include "platform/basic_number.h"
#include "platform/dos_error.h"
#include "platform/files.h"
#include "platform/files_input.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Takes the fields of a data file one after another, as a stream. The first
// failure sticks: every later read returns a neutral value without touching
// the bytes, so a section can be read to its end and judged once.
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

// The parts that the own and the legacy format share.

void readTexts(FieldReader& fields, Document& d) {
    for (text67& text : d.graphTexts) {
        text = fields.text();
    }
    d.printComments[0] = fields.text();
    d.printComments[1] = fields.text();
    d.comments[0] = fields.text();
    d.comments[1] = fields.text();
}

void readCounts(FieldReader& fields, Document& d) {
    const int16_t rows = fields.integer(0, d.maxRows);
    d.seriesCount = fields.integer(1, MAX_SERIES);
    if (!fields.failed()) {
        resizeTable(rows, d);
    }
}

void readAxisValues(FieldReader& fields, Axis& axis) {
    axis.start = fields.float32();
    axis.end = fields.float32();
    axis.interval1 = fields.float32();
    axis.interval2 = fields.float32();
}

void readResults(FieldReader& fields, Document& d) {
    for (int s = 1; s <= d.seriesCount && !fields.failed(); ++s) {
        d.pointCount[s] = fields.integer();
        for (int k = 1; k <= FORMULA_COUNT; ++k) {
            d.coefA[k][s] = fields.float64();
            d.coefB[k][s] = fields.float64();
            d.corrR[k][s] = fields.float32();
            d.fitStatus[k][s] = fields.integer();
        }
        d.coefC[s] = fields.float64();
        // Files whose results were never calculated hold 0 here; the screens
        // index their tables with this number, so such a file gets the line.
        const int16_t best = fields.integer(0, FORMULA_COUNT);
        d.bestFormula[s] = best == 0 ? int16_t{1} : best;
    }
}

struct CodeRange {
    int16_t SeriesStyle::*field;
    int low;
    int high;
};

// Every screen that draws a series picks its shapes and lines by these
// codes, so a code outside them would send the drawing off its tables.
constexpr std::array<CodeRange, 6> STYLE_RANGES = {{
    {&SeriesStyle::marker, 1, 25},
    {&SeriesStyle::lineKind, 1, 36},
    {&SeriesStyle::lineStyle, 1, 5},
    {&SeriesStyle::lineWidth, 1, 3},
    {&SeriesStyle::extent, 1, 4},
    {&SeriesStyle::yAxis, 1, 2},
}};

void checkStyles(FieldReader& fields, const Document& d) {
    for (int s = 1; s <= MAX_SERIES; ++s) {
        for (const CodeRange& range : STYLE_RANGES) {
            const int code = d.seriesStyle[s].*range.field;
            if (code < range.low || code > range.high) {
                fields.fail(DosError::SubscriptOutOfRange);
            }
        }
    }
}

// The program's own format.
namespace own {

void readNamesLine(FieldReader& fields, Document& d) {
    // The file lists the names in logical order, and the loaded table has
    // the identity column map, so logical and storage columns agree.
    for (text12& name : d.itemNames) {
        name = fields.text();
    }
    for (int c = 2; c <= 4; ++c) {
        d.printComments[c] = fields.text();
    }
}

void readFigureFormat(FieldReader& fields, Document& d) {
    d.legendCode = fields.integer();
    d.titleCode = fields.integer();
    d.sizeCode = fields.integer();
    d.yNameDirection = fields.integer();
    d.boldMask = fields.integer();
    d.tickFrameCode = fields.integer();
}

void readStatistics(FieldReader& fields, Document& d) {
    for (int kind = 1; kind <= 6; ++kind) {
        for (int s = 0; s <= MAX_SERIES; ++s) {
            d.seriesStats[s].value(kind) = fields.float32();
        }
    }
}

void readStyles(FieldReader& fields, Document& d) {
    for (int16_t SeriesStyle::*field : STYLE_FIELDS) {
        for (int s = 1; s <= MAX_SERIES; ++s) {
            d.seriesStyle[s].*field = fields.integer();
        }
    }
    checkStyles(fields, d);
}

void readAxes(FieldReader& fields, Document& d) {
    for (Axis& axis : d.axes) {
        readAxisValues(fields, axis);
    }
    for (Axis& axis : d.axes) {
        axis.axisType = fields.integer();
        axis.grid = fields.integer();
    }
}

// An empty field is a blank cell; anything else is read as a number, where
// text that is no number gives 0, the way the data has always been read.
float cellFromField(FieldReader& fields, const std::string& field) {
    if (field.empty()) {
        return EMPTY_CELL;
    }
    double value = 0.0;
    fields.fail(dos_number_from_text(field, value));
    if (std::fabs(value) > FLT_MAX) {
        fields.fail(DosError::Overflow);
    }
    return fields.failed() ? EMPTY_CELL : cellStore(static_cast<float>(value));
}

void readTable(FieldReader& fields, Document& d) {
    for (int row = 1; row <= d.rowCount && !fields.failed(); ++row) {
        for (int k = 0; k <= d.seriesCount; ++k) {
            const std::string field = fields.raw();
            d.dataTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] =
                cellFromField(fields, field);
        }
    }
}

void readBody(FieldReader& fields, Document& d) {
    readTexts(fields, d);
    readNamesLine(fields, d);
    readCounts(fields, d);
    readFigureFormat(fields, d);
    readStatistics(fields, d);
    readStyles(fields, d);
    readAxes(fields, d);
    readResults(fields, d);
    readTable(fields, d);
}

}  // namespace own

// The earlier program's format.
namespace legacy {

void readNames(FieldReader& fields, Document& d) {
    d.itemNames[0] = "X";
    for (int k = 1; k < STORAGE_COLUMNS; ++k) {
        d.itemNames[k] = fields.text();
    }
    for (int c = 2; c <= 4; ++c) {
        d.printComments[c] = fields.text();
    }
}

void readFigureCodes(FieldReader& fields, Document& d) {
    const int16_t oldLayout = fields.integer();
    const int16_t oldTitle = fields.integer();
    if (!fields.failed() && !convertLegacyFigureCodes(oldLayout, oldTitle, d)) {
        fields.fail(DosError::Overflow);
    }
}

void readStyles(FieldReader& fields, Document& d) {
    for (int16_t SeriesStyle::*field : STYLE_FIELDS) {
        for (int s = 1; s <= MAX_SERIES; ++s) {
            const int16_t code = fields.integer();
            d.seriesStyle[s].*field = code == 0 ? int16_t{1} : code;
        }
        fields.text();
        fields.text();
    }
    fields.skipLine();
    // The old files kept the axis of a series in the fifth place and had no
    // extent; their lines ran from axis to axis.
    for (int s = 1; s <= MAX_SERIES; ++s) {
        d.seriesStyle[s].yAxis = d.seriesStyle[s].extent;
        d.seriesStyle[s].extent = 1;
    }
    checkStyles(fields, d);
}

bool finiteValues(const Axis& axis) {
    return std::isfinite(axis.start) && std::isfinite(axis.end) && std::isfinite(axis.interval1) &&
           std::isfinite(axis.interval2);
}

void readAxes(FieldReader& fields, Document& d) {
    for (Axis& axis : d.axes) {
        readAxisValues(fields, axis);
        convertLegacyAxisValues(axis);
        // Values near the end of the single range can round or subtract past it.
        if (!finiteValues(axis)) {
            fields.fail(DosError::Overflow);
        }
    }
    for (Axis& axis : d.axes) {
        axis.axisType = fields.integer();
        axis.grid = fields.integer();
        fields.integer();
        fields.integer();
        if (axis.axisType != 0) {
            convertLegacyLogAxis(axis);
        }
    }
}

// The old table is stored column by column, and its cells already carry the
// cell codes.
void readTable(FieldReader& fields, Document& d) {
    for (int k = 0; k <= d.seriesCount && !fields.failed(); ++k) {
        for (int row = 1; row <= d.rowCount; ++row) {
            d.dataTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = fields.float32();
        }
    }
}

void readBody(FieldReader& fields, Document& d) {
    readTexts(fields, d);
    readNames(fields, d);
    readCounts(fields, d);
    readFigureCodes(fields, d);
    readStyles(fields, d);
    readAxes(fields, d);
    readResults(fields, d);
    readTable(fields, d);
}

}  // namespace legacy

// The body is read into a copy, so that a file that breaks off leaves base
// whole.
ParsedDataFile parseBody(FieldReader& fields, DataFileKind kind, const Document& base) {
    ParsedDataFile parsed;
    parsed.kind = kind;
    parsed.document = base;
    if (kind == DataFileKind::Legacy) {
        legacy::readBody(fields, parsed.document);
    } else {
        own::readBody(fields, parsed.document);
    }
    if (fields.failed()) {
        parsed.error = fields.error();
        return parsed;
    }
    resetColumnOrder(parsed.document);
    return parsed;
}

}  // namespace

bool convertLegacyFigureCodes(int oldLayout, int oldTitle, Document& d) {
    const int sizeDigits = (oldLayout / 10) * 100 + (oldLayout % 10) * 10;
    const int sizeCode = d.sizeCode % 10 + sizeDigits;
    const int legendCode = 10 * oldTitle - oldLayout % 10 + 3;
    if (sizeCode < INT16_MIN || sizeCode > INT16_MAX || legendCode < INT16_MIN || legendCode > INT16_MAX) {
        return false;
    }
    d.sizeCode = static_cast<int16_t>(sizeCode);
    d.legendCode = static_cast<int16_t>(legendCode);
    d.titleCode = 12;
    return true;
}

void convertLegacyAxisValues(Axis& axis) {
    axis.start = RoundSignificant(axis.start, 4);
    axis.end = RoundSignificant(axis.end, 4);
    axis.interval1 = RoundSignificant(axis.interval1, 4);
    const float span = axis.end - axis.start;
    // Without a tick spacing no label spacing can be derived either, so such
    // an axis starts over like one without a span.
    if (span == 0.0f || axis.interval1 == 0.0f) {
        axis.start = 0.0f;
        axis.end = 10.0f;
        axis.interval1 = 1.0f;
        axis.interval2 = 1.0f;
        return;
    }
    const float ticks = std::fabs(span) / (axis.interval1 * 8.0f);
    float factor = 10.0f;
    if (ticks <= 1.0f) {
        factor = 1.0f;
    } else if (ticks <= 2.0f) {
        factor = 2.0f;
    } else if (ticks <= 5.0f) {
        factor = 5.0f;
    }
    axis.interval2 = axis.interval1 * factor;
}

void convertLegacyLogAxis(Axis& axis) {
    // Compared as a double: a damaged file may hold a span no integer holds.
    const double decades = std::nearbyint(static_cast<double>(axis.end) - static_cast<double>(axis.start));
    axis.interval2 = axis.interval1;
    if (decades <= 3.0) {
        axis.interval1 = 0.1f;
    } else if (decades == 4.0) {
        axis.interval1 = 0.2f;
    } else if (decades == 5.0) {
        axis.interval1 = 0.5f;
    } else {
        axis.interval1 = 1.0f;
    }
}

bool isNumberField(std::string_view field) {
    std::size_t at = 0;
    while (at < field.size() && isBlank(field[at])) {
        ++at;
    }
    std::size_t end = field.size();
    while (end > at && isBlank(field[end - 1])) {
        --end;
    }
    const std::string_view body = field.substr(at, end - at);
    // An exponent letter without digits is left out of the scanned number,
    // so it, like anything else after the number, makes the field no number.
    return body.empty() || scan_basic_number(body).length == body.size();
}

DataFileKind dataFileKindOf(std::string_view header) {
    if (header == DATA_FILE_HEADER) {
        return DataFileKind::Own;
    }
    if (header == LEGACY_FILE_HEADER) {
        return DataFileKind::Legacy;
    }
    return DataFileKind::Converted;
}

ParsedDataFile parseDataFile(std::string_view bytes, const Document& base) {
    MemoryReader reader(bytes);
    FieldReader fields(reader);
    const std::string header = fields.raw();
    const DataFileKind kind = fields.failed() ? DataFileKind::Converted : dataFileKindOf(header);
    if (kind == DataFileKind::Converted) {
        ParsedDataFile refused;
        refused.error = DosError::TypeMismatch;
        return refused;
    }
    return parseBody(fields, kind, base);
}
