#include "files/text_conversion_files.h"

#include <random>

#include "document/model/app_state.h"

namespace {

constexpr int TEMP_NAME_BYTES = 8;
constexpr int TEMP_NAME_TRIES = 100;
constexpr std::string_view TEMP_EXTENSION = ".$$$";
constexpr std::string_view TEMP_NAME_CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string randomName(std::string_view stem, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> pick(0, TEMP_NAME_CHARACTERS.size() - 1);
    std::string name(stem);
    while (name.size() < static_cast<std::size_t>(TEMP_NAME_BYTES))
        name += TEMP_NAME_CHARACTERS[pick(random)];
    return name + std::string(TEMP_EXTENSION);
}

// The first line that is no comment; reading past the end fails.
DosError firstAcceptedLine(FileHandle file, std::string& line) {
    do {
        if (const DosError e = file_read_line(file, line); e != DosError::None) return e;
    } while (isCommentLine(line));
    return DosError::None;
}

}  // namespace

ConversionFile::~ConversionFile() {
    close();
}

DosError ConversionFile::open(const std::string& dosPath, FileMode mode) {
    close();
    return file_open(handle_, dosPath, mode);
}

DosError ConversionFile::close() {
    if (handle_ == NO_FILE) return DosError::None;
    const DosError e = file_close(handle_);
    handle_ = NO_FILE;
    return e;
}

DosError createTempFile(std::string_view stem, ConversionFile& file, std::string& dosPath) {
    std::random_device seed;
    std::mt19937 random(seed());
    DosError e = DosError::FileAlreadyExists;
    for (int attempt = 0; attempt < TEMP_NAME_TRIES && e == DosError::FileAlreadyExists; ++attempt) {
        dosPath = app.tempDir + randomName(stem, random);
        e = file.open(dosPath, FileMode::CreateNew);
    }
    if (e != DosError::None) dosPath.clear();
    return e;
}

DosError analyseTextFile(const std::string& textPath, LineLayout& layout) {
    ConversionFile text;
    if (const DosError e = text.open(textPath, FileMode::Input); e != DosError::None) return e;
    std::string line;
    if (const DosError e = firstAcceptedLine(text.handle(), line); e != DosError::None) return e;
    if (holdsControlCodes(line)) return DosError::NotATextFile;
    layout.delimiter = lineDelimiter(line);
    if (const DosError e = text.close(); e != DosError::None) return e;
    layout.fieldCount = countFields(line, layout.delimiter);
    return layout.fieldCount < 2 ? DosError::SingleDataItem : DosError::None;
}

DosError convertTextLines(const std::string& textPath, FileHandle work, const LineLayout& layout,
                          const ColumnFields& fields, int seriesCount, int& rows) {
    rows = 0;
    ConversionFile text;
    if (const DosError e = text.open(textPath, FileMode::Input); e != DosError::None) return e;
    FieldStarts starts(layout.fieldCount);
    std::string line;
    while (rows < doc.maxRows && !file_eof(text.handle())) {
        if (const DosError e = file_read_line(text.handle(), line); e != DosError::None) return e;
        if (isCommentLine(line)) continue;
        ++rows;
        DosError e = DosError::None;
        const std::string data = convertedDataLine(line, layout, starts, fields, seriesCount, e);
        if (e == DosError::None) e = file_write_line(work, data);
        if (e != DosError::None) return e;
    }
    return text.close();
}
