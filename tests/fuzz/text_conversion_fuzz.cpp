// libFuzzer target: any bytes as a text file converted with the dialog's
// first values. The conversion must never crash, must either fail with one
// of its errors or give a consistent document with names that are whole
// Shift-JIS characters and a report that fits its line, and what it gives
// must survive being saved and read back.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "consistent_document.h"
#include "console/sjis_text.h"
#include "document/data_file_reader.h"
#include "document/data_file_writer.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "files/text_conversion_files.h"
#include "files/text_conversion_table.h"
#include "platform/files.h"
#include "platform/text_screen.h"

namespace {

constexpr std::size_t REPORT_MAX_BYTES = 78;

std::string g_dir;

void removeDir() {
    std::error_code ignored;
    std::filesystem::remove_all(g_dir, ignored);
}

void prepareDrive() {
    if (!g_dir.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "velna-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    g_dir = pattern;
    atexit(removeDir);
    drives_configure("A=" + g_dir, g_dir);
}

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    abort();
}

bool expectedError(DosError error) {
    return error == DosError::InputPastEnd || error == DosError::NotATextFile ||
           error == DosError::SingleDataItem || error == DosError::Overflow;
}

// Half a character in a name would take the blank after it for its other
// half and spoil the field beside it.
bool wholeCharacters(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size(); pos += static_cast<std::size_t>(sjisCharBytes(text, pos))) {
        if (sjis_is_lead(static_cast<uint8_t>(text[pos])) && pos + 1 == text.size()) return false;
    }
    return true;
}

// Saved and read back, the document lists the same rows under the same names.
void checkRoundTrip(const Document& converted) {
    {
        FileHandle out = NO_FILE;
        if (file_open(out, "A:\\FUZZ.QD3", FileMode::Output) != DosError::None)
            fault("cannot write the file");
        if (writeConvertedFile(out, converted, true) != DosError::None)
            fault("the data file was not written");
        file_close(out);
    }
    doc = Document();
    app = AppState();
    if (!readDataFile("A:\\FUZZ.QD3")) fault("a converted document does not read back");
    if (doc.rowCount != converted.rowCount || doc.seriesCount != converted.seriesCount)
        fault("the counts changed on the way back");
    for (int k = 0; k <= converted.seriesCount; ++k) {
        if (doc.itemNames[k] != converted.itemNames[k]) fault("a name changed on the way back");
    }
    for (int row = 1; row <= converted.rowCount; ++row) {
        if (dataRowLine(row, doc) != dataRowLine(row, converted)) fault("a row changed on the way back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareDrive();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Document open;
    const TextImport imported = importTextWithDefaults(bytes, "FUZZ.TXT", open);
    if (imported.error != DosError::None) {
        if (!expectedError(imported.error)) fault("the conversion failed with an error it never gives");
        return 0;
    }
    const Document& converted = imported.document;
    if (!consistentTable(converted)) fault("the conversion gave an inconsistent document");
    for (const text12& name : converted.itemNames) {
        if (!wholeCharacters(name.trimmed())) fault("a name was cut inside a character");
    }
    const ConversionCounts& counts = imported.counts;
    if (counts.notNumbers < 0 || counts.notNumbers > converted.rowCount * STORAGE_COLUMNS)
        fault("more fields left empty than the table has");
    if (counts.rowsCut && converted.rowCount != converted.maxRows) fault("rows were cut short of the limit");
    if (conversionReport(counts).size() > REPORT_MAX_BYTES) fault("the report does not fit its line");
    checkRoundTrip(converted);
    return 0;
}
