#include "document/data_file_parser.h"

#include <utility>

#include "document/data_file_format.h"
#include "document/data_file_sections.h"
#include "document/field_reader.h"
#include "platform/files_input.h"

namespace {

// The body is read into a copy, so that a file that breaks off leaves base
// whole.
ParsedDataFile parseBody(FieldReader& fields, DataFileKind kind, const Document& base) {
    ParsedDataFile parsed;
    parsed.kind = kind;
    parsed.document = base;
    if (kind == DataFileKind::Legacy) {
        readLegacyBody(fields, parsed.document);
    } else {
        readOwnBody(fields, parsed.document);
    }
    if (fields.failed()) {
        parsed.error = fields.error();
        return parsed;
    }
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        parsed.document.columnOrder[k] = static_cast<int16_t>(k);
    }
    return parsed;
}

}  // namespace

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
