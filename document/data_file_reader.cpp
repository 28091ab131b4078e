#include "document/data_file_reader.h"

#include <utility>

#include "console/show_busy.h"
#include "console/show_error.h"
#include "document/data_file_format.h"
#include "document/data_file_sections.h"
#include "document/load_conversion.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "document/model/mode_codes.h"
#include "platform/files.h"

namespace {

DataFileKind kindOf(const std::string& header) {
    if (header == DATA_FILE_HEADER) {
        return DataFileKind::Own;
    }
    if (header == LEGACY_FILE_HEADER) {
        return DataFileKind::Legacy;
    }
    return DataFileKind::Converted;
}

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

// The conversion shows its own messages; without one the file is refused
// here. On success the converted file is open in handle, its header taken.
bool openConverted(const std::string& path, FileHandle& handle, std::string& convertedPath) {
    const LoadConversion convert = loadConversion();
    if (convert == nullptr) {
        return refuseUnknown();
    }
    convertedPath = convert(path);
    if (convertedPath.empty() || app.cancelled != 0 || errorRaised()) {
        return false;
    }
    if (const DosError error = file_open(handle, convertedPath, FileMode::Input); error != DosError::None) {
        file_delete(convertedPath);
        return fail(error);
    }
    std::string header;
    file_input_string(handle, header);
    return true;
}

int16_t recalcFlagsAfterLoad(DataFileKind kind, const Document& d) {
    if (kind == DataFileKind::Own) {
        return d.axes[0].interval1 == 0.0f ? RECALC_ALL : 0;
    }
    return kind == DataFileKind::Legacy ? int16_t{RECALC_FITS | RECALC_BEST | RECALC_STATS} : RECALC_ALL;
}

void finishLoad(DataFileKind kind, Document&& loaded) {
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        loaded.columnOrder[k] = static_cast<int16_t>(k);
    }
    doc = std::move(loaded);
    app.unsavedChanges = kind == DataFileKind::Converted ? -1 : 0;
    app.currentMode = ModeLoad;
    if (!app.convertedFileName.empty()) {
        app.fileName = app.convertedFileName;
    }
    app.recalcFlags = recalcFlagsAfterLoad(kind, doc);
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
    FileHandle handle = NO_FILE;
    if (const DosError error = file_open(handle, path, FileMode::Input); error != DosError::None) {
        return fail(error);
    }
    std::string header;
    const DosError headerError = file_input_string(handle, header);
    const DataFileKind kind = kindOf(header);
    std::string convertedPath;
    if (headerError != DosError::None || kind == DataFileKind::Converted) {
        file_close(handle);
        if (headerError != DosError::None) {
            return headerError == DosError::InputPastEnd ? refuseUnknown() : fail(headerError);
        }
        if (!openConverted(path, handle, convertedPath)) {
            return false;
        }
    }
    std::string busy = "読 込 中";
    ShowBusy(busy, app.colour(ColourRole::Message));

    // The body is read into a copy, so that a file that breaks off leaves
    // the open document whole; what the file does not hold keeps its value.
    Document loaded = doc;
    FieldReader fields(handle);
    if (kind == DataFileKind::Legacy) {
        readLegacyBody(fields, loaded);
    } else {
        readOwnBody(fields, loaded);
    }
    file_close(handle);
    if (!convertedPath.empty()) {
        file_delete(convertedPath);
    }
    if (fields.failed()) {
        return fail(fields.error());
    }
    finishLoad(kind, std::move(loaded));
    return true;
}
