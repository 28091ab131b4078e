#include "files/save_screen_write.h"

#include "document/data_file_writer.h"
#include "platform/files.h"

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
    FileHandle handle = NO_FILE;
    DosError error = file_open(handle, directory + std::string(name), FileMode::Replace);
    if (error != DosError::None) return error;
    error = writeDataFileHeader(handle);
    if (error == DosError::None) error = writeDataFile(handle, d);
    if (error == DosError::None) error = writeDataLines(handle, d);
    if (error == DosError::None) return file_commit(handle);
    file_close(handle);
    return error;
}
