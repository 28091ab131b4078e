#include "files/save_screen_write.h"

#include <cstdio>

#include "document/data_file_writer.h"
#include "platform/files.h"

namespace {

// Enough passing names for the saves that a power failure cut short and
// that left theirs behind.
constexpr int PASSING_NAMES = 100;

DosError writeWholeFile(const std::string& path, const Document& d) {
    FileHandle handle = NO_FILE;
    DosError error = file_open(handle, path, FileMode::Output);
    if (error != DosError::None) return error;
    error = writeDataFileHeader(handle);
    if (error == DosError::None) error = writeDataFile(handle, d);
    if (error == DosError::None) error = writeDataLines(handle, d);
    const DosError closed = file_close(handle);
    return error != DosError::None ? error : closed;
}

// A name in the directory that no file has yet: "@~SAVE00.$$$" and on.
DosError unusedName(const std::string& directory, std::string& path) {
    for (int n = 0; n < PASSING_NAMES; ++n) {
        char name[16] = {};
        std::snprintf(name, sizeof name, "@~SAVE%02d.$$$", n);
        path = directory + name;
        bool exists = false;
        if (DosError error = fileExists(path, exists); error != DosError::None) return error;
        if (!exists) return DosError::None;
    }
    return DosError::FileAlreadyExists;
}

// A file that may not be written is refused before anything is written.
DosError checkTarget(const std::string& target) {
    bool exists = false;
    if (DosError error = fileExists(target, exists); error != DosError::None) return error;
    if (!exists) return DosError::None;
    // Opening to append truncates nothing and fails as writing would.
    FileHandle handle = NO_FILE;
    if (DosError error = file_open(handle, target, FileMode::Append); error != DosError::None) return error;
    return file_close(handle);
}

}  // namespace

DosError fileExists(const std::string& path, bool& exists) {
    exists = false;
    FileHandle handle = NO_FILE;
    const DosError error = file_open(handle, path, FileMode::Input);
    if (error == DosError::FileNotFound) return DosError::None;
    if (error != DosError::None) return error;
    exists = true;
    return file_close(handle);
}

DosError saveDocumentFile(const std::string& directory, std::string_view name, const Document& d) {
    const std::string target = directory + std::string(name);
    if (DosError error = checkTarget(target); error != DosError::None) return error;
    std::string written;
    if (DosError error = unusedName(directory, written); error != DosError::None) return error;
    DosError error = writeWholeFile(written, d);
    if (error == DosError::None) error = file_replace(written, target);
    if (error != DosError::None) file_delete(written);
    return error;
}
