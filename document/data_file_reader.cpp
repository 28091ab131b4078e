#include "document/data_file_reader.h"

#include <optional>
#include <utility>

#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "document/model/mode_codes.h"
#include "platform/files.h"

namespace {

LoadConversion g_conversion = nullptr;

bool fail(DosError error, std::string_view message) {
    trapError(error);
    ShowError(message, app.colour(ColourRole::Message));
    return false;
}

bool fail(DosError error) {
    return fail(error, loadErrorMessage(error));
}

// A file without either header, while no conversion can take it.
bool refuseUnknown() {
    return fail(DosError::TypeMismatch, NOT_A_DATA_FILE_MESSAGE);
}

// Only the first item is read to tell the format, so that a large file of
// another kind goes to the conversion without being taken into memory.
std::optional<DataFileKind> readKind(const std::string& path) {
    FileHandle handle = NO_FILE;
    if (const DosError error = file_open(handle, path, FileMode::Input); error != DosError::None) {
        fail(error);
        return std::nullopt;
    }
    std::string header;
    const DosError headerError = file_input_string(handle, header);
    file_close(handle);
    if (headerError == DosError::InputPastEnd) {
        refuseUnknown();
        return std::nullopt;
    }
    if (headerError != DosError::None) {
        fail(headerError);
        return std::nullopt;
    }
    return dataFileKindOf(header);
}

// The conversion shows its own messages; without one the file is refused
// here. It works on a copy of the open document, so that a conversion given
// up leaves that whole.
bool convert(const std::string& path, ParsedDataFile& converted) {
    const LoadConversion conversion = g_conversion;
    if (conversion == nullptr) {
        return refuseUnknown();
    }
    converted.kind = DataFileKind::Converted;
    converted.document = doc;
    if (!conversion(path, converted.document) || app.cancelled != 0 || errorRaised()) {
        return false;
    }
    // Every load shows the columns in the order they are stored.
    resetColumnOrder(converted.document);
    return true;
}

int16_t recalcFlagsAfterLoad(DataFileKind kind, const Document& d) {
    if (kind == DataFileKind::Own) {
        return d.axes[0].interval1 == 0.0f ? RECALC_ALL : 0;
    }
    return kind == DataFileKind::Legacy ? int16_t{RECALC_FITS | RECALC_BEST | RECALC_STATS} : RECALC_ALL;
}

void finishLoad(ParsedDataFile&& parsed) {
    doc = std::move(parsed.document);
    app.unsavedChanges = parsed.kind == DataFileKind::Converted ? -1 : 0;
    app.currentMode = ModeLoad;
    if (!app.convertedFileName.empty()) {
        app.fileName = app.convertedFileName;
    }
    app.recalcFlags = recalcFlagsAfterLoad(parsed.kind, doc);
}

}  // namespace

std::string loadErrorMessage(DosError error) {
    switch (error) {
        case DosError::FileNotFound:
            return "ファイルが見つかりません ....";
        case DosError::DiskNotReady:
        case DosError::DeviceUnavailable:
            return "ディスクが準備されていません ....";
        case DosError::BadFileName:
        case DosError::BadFileNumber:
            return "ファイル名が不適切です ....";
        case DosError::InputPastEnd:
        case DosError::SubscriptOutOfRange:
        case DosError::Overflow:
        case DosError::TypeMismatch:
            return "データファイルの内容が正しくありません ....";
        default:
            return "読み込み時、エラーが発生しました (ERR=" + std::to_string(dosErrorNumber(error)) +
                   ") ....";
    }
}

bool readDataFile(const std::string& path) {
    app.cancelled = 0;
    clearError();
    const std::optional<DataFileKind> kind = readKind(path);
    if (!kind) {
        return false;
    }
    if (*kind == DataFileKind::Converted) {
        ParsedDataFile converted;
        if (!convert(path, converted)) {
            return false;
        }
        finishLoad(std::move(converted));
        return true;
    }
    ShowBusy("読 込 中", app.colour(ColourRole::Message));
    std::string bytes;
    if (const DosError readError = file_read_text(path, bytes); readError != DosError::None) {
        return fail(readError);
    }
    ParsedDataFile parsed = parseDataFile(bytes, doc);
    if (parsed.error != DosError::None) {
        return fail(parsed.error);
    }
    finishLoad(std::move(parsed));
    return true;
}

void readStartFile() {
    // Start-up has made fileName from the name on the command line.
    app.convertedFileName = app.fileName.str();
    app.nextMode = readDataFile(app.startFileName) ? ModeUpdate : ModeNew;
}

void setLoadConversion(LoadConversion conversion) {
    g_conversion = conversion;
}

LoadConversion loadConversion() {
    return g_conversion;
}
