#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>

#include "platform/files.h"
#include "platform/files_input.h"
#include "platform/files_paths.h"
#include "platform/files_replace.h"

namespace {

class OpenFile : public ByteReader {
public:
    OpenFile(int fd, FileMode mode) : fd_(fd), mode_(mode) {}
    OpenFile(int fd, PassingFile passing) : fd_(fd), mode_(FileMode::Replace), passing_(std::move(passing)) {}
    // A passing file that was never committed goes, and the file it was to
    // replace stays as it was.
    ~OpenFile() override {
        if (passing_) {
            passing_file_drop(*passing_, fd_);
        } else if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int peek() override { return at_text() ? static_cast<unsigned char>(buffer_[pos_]) : -1; }
    int get() override {
        const int c = peek();
        if (c >= 0) ++pos_;
        return c;
    }
    std::string_view buffered() override { return std::string_view(buffer_).substr(pos_, text_end_ - pos_); }
    void skip(std::size_t count) override { pos_ += count; }

    // The rest of the text at once, for a file that is read whole.
    void read_rest(std::string& text) {
        while (at_text()) {
            text.append(buffered());
            pos_ = text_end_;
        }
    }

    DosError write_all(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return n < 0 ? dosErrorFromErrno(errno) : DosError::DiskFull;
            done += static_cast<size_t>(n);
        }
        return DosError::None;
    }

    DosError close() {
        const int fd = fd_;
        fd_ = -1;
        if (passing_) {
            passing_file_drop(*passing_, fd);
            passing_.reset();
            return DosError::None;
        }
        return ::close(fd) == 0 ? DosError::None : dosErrorFromErrno(errno);
    }

    DosError commit() {
        if (!passing_) return DosError::BadFileMode;
        const int fd = fd_;
        fd_ = -1;
        const DosError e = passing_file_commit(*passing_, fd);
        passing_.reset();
        return e;
    }

    FileMode mode() const { return mode_; }
    // A read failure is reported by the operation that met it.
    DosError take_read_error() {
        const DosError e = read_error_;
        read_error_ = DosError::None;
        return e;
    }
    bool after_comma = false;

private:
    // True when a byte of the text stands at the position, after reading
    // more when the buffer is used up. A Ctrl-Z ends the text for good, as
    // no more is read while it stays in the buffer.
    bool at_text() {
        if (pos_ < text_end_) return true;
        return text_end_ == buffer_.size() && fill() && pos_ < text_end_;
    }

    bool fill() {
        if (ended_) return false;
        buffer_.resize(4096);
        pos_ = 0;
        text_end_ = 0;
        for (;;) {
            const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) read_error_ = dosErrorFromErrno(errno);
            buffer_.resize(n > 0 ? static_cast<size_t>(n) : 0);
            if (n <= 0) ended_ = true;
            text_end_ = std::min(buffer_.find(static_cast<char>(DOS_END_OF_TEXT)), buffer_.size());
            return n > 0;
        }
    }

    int fd_ = -1;
    FileMode mode_ = FileMode::Input;
    std::string buffer_;
    size_t pos_ = 0;
    size_t text_end_ = 0;  // the buffer's first Ctrl-Z, or its size
    bool ended_ = false;
    std::optional<PassingFile> passing_;
    DosError read_error_ = DosError::None;
};

// Handles 1 to 15, as many as the machine's DOS allowed a program.
constexpr size_t kMaxFiles = 15;
std::array<std::unique_ptr<OpenFile>, kMaxFiles + 1> g_files;

OpenFile* file_of(FileHandle handle) {
    if (handle < 1 || static_cast<size_t>(handle) > kMaxFiles) return nullptr;
    return g_files[static_cast<size_t>(handle)].get();
}

DosError input_file(FileHandle handle, OpenFile*& file) {
    file = file_of(handle);
    if (file == nullptr) return DosError::BadFileNumber;
    return file->mode() == FileMode::Input ? DosError::None : DosError::BadFileMode;
}

DosError output_file(FileHandle handle, OpenFile*& file) {
    file = file_of(handle);
    if (file == nullptr) return DosError::BadFileNumber;
    return file->mode() == FileMode::Input ? DosError::BadFileMode : DosError::None;
}

// A file without any write permission carries the DOS read-only attribute,
// which stops writing even where the host would allow it.
bool read_only_file(const std::string& host_path) {
    struct stat info {};
    return stat(host_path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

DosError open_host(const ResolvedPath& path, FileMode mode, int& fd) {
    if (!path.named) return DosError::BadFileName;
    if (path.is_directory) return DosError::PathFileAccessError;
    if (mode == FileMode::Input && !path.exists) return DosError::FileNotFound;
    if (mode == FileMode::CreateNew && path.exists) return DosError::FileAlreadyExists;
    if (mode != FileMode::Input && read_only_file(path.host_path)) return DosError::PermissionDenied;
    int flags = O_CLOEXEC | O_NOCTTY;
    if (mode == FileMode::Input) flags |= O_RDONLY;
    if (mode == FileMode::Output) flags |= O_WRONLY | O_CREAT | O_TRUNC;
    if (mode == FileMode::Append) flags |= O_WRONLY | O_CREAT | O_APPEND;
    // O_EXCL also refuses a name that another process takes between the
    // check above and the open, and a symbolic link planted under it.
    if (mode == FileMode::CreateNew) flags |= O_WRONLY | O_CREAT | O_EXCL;
    fd = ::open(path.host_path.c_str(), flags, 0666);
    if (fd < 0) return dosErrorFromErrno(errno);
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return DosError::PathFileAccessError;
    }
    return DosError::None;
}

DosError open_passing(const ResolvedPath& path, PassingFile& passing, int& fd) {
    if (!path.named) return DosError::BadFileName;
    if (path.is_directory) return DosError::PathFileAccessError;
    if (read_only_file(path.host_path)) return DosError::PermissionDenied;
    return passing_file_open(path.host_path, passing, fd);
}

}  // namespace

void files_close_table() {
    for (auto& file : g_files) file.reset();
}

DosError file_open(FileHandle& handle, const std::string& dos_path, FileMode mode) {
    handle = NO_FILE;
    size_t free_slot = 1;
    while (free_slot <= kMaxFiles && g_files[free_slot]) ++free_slot;
    if (free_slot > kMaxFiles) return DosError::TooManyFiles;
    ResolvedPath path;
    if (DosError e = resolve_dos_path(dos_path, PathUse::Name, path); e != DosError::None) return e;
    int fd = -1;
    if (mode == FileMode::Replace) {
        PassingFile passing;
        if (DosError e = open_passing(path, passing, fd); e != DosError::None) return e;
        g_files[free_slot] = std::make_unique<OpenFile>(fd, std::move(passing));
    } else {
        if (DosError e = open_host(path, mode, fd); e != DosError::None) return e;
        g_files[free_slot] = std::make_unique<OpenFile>(fd, mode);
    }
    handle = static_cast<FileHandle>(free_slot);
    return DosError::None;
}

DosError file_close(FileHandle handle) {
    OpenFile* file = file_of(handle);
    if (file == nullptr) return DosError::BadFileNumber;
    const DosError e = file->close();
    g_files[static_cast<size_t>(handle)].reset();
    return e;
}

DosError file_commit(FileHandle handle) {
    OpenFile* file = file_of(handle);
    if (file == nullptr) return DosError::BadFileNumber;
    const DosError e = file->commit();
    g_files[static_cast<size_t>(handle)].reset();
    return e;
}

void file_close_all() {
    files_close_table();
}

DosError file_read_line(FileHandle handle, std::string& line) {
    line.clear();
    OpenFile* file = nullptr;
    if (DosError e = input_file(handle, file); e != DosError::None) return e;
    const DosError e = read_line(*file, line);
    // The line took its end with it, so no comma is left owing an empty item.
    file->after_comma = false;
    const DosError read_error = file->take_read_error();
    return read_error != DosError::None ? read_error : e;
}

DosError file_input_string(FileHandle handle, std::string& item) {
    item.clear();
    OpenFile* file = nullptr;
    if (DosError e = input_file(handle, file); e != DosError::None) return e;
    const DosError e = read_item(*file, file->after_comma, item);
    const DosError read_error = file->take_read_error();
    return read_error != DosError::None ? read_error : e;
}

DosError file_read_text(const std::string& dos_path, std::string& text) {
    text.clear();
    FileHandle handle = NO_FILE;
    if (DosError e = file_open(handle, dos_path, FileMode::Input); e != DosError::None) return e;
    OpenFile* file = file_of(handle);
    file->read_rest(text);
    const DosError read_error = file->take_read_error();
    file_close(handle);
    return read_error;
}

DosError file_input_number(FileHandle handle, double& value) {
    value = 0.0;
    std::string item;
    if (DosError e = file_input_string(handle, item); e != DosError::None) return e;
    return dos_number_from_text(item, value);
}

bool file_eof(FileHandle handle) {
    OpenFile* file = nullptr;
    if (input_file(handle, file) != DosError::None) return true;
    return file->peek() < 0;
}

DosError file_write_items(FileHandle handle, const std::vector<FileItem>& items) {
    OpenFile* file = nullptr;
    if (DosError e = output_file(handle, file); e != DosError::None) return e;
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ',';
        if (items[i].quoted) {
            line += '"' + items[i].text + '"';
        } else {
            line += items[i].text;
        }
    }
    return file->write_all(line + "\r\n");
}

DosError file_write_line(FileHandle handle, const std::string& line) {
    OpenFile* file = nullptr;
    if (DosError e = output_file(handle, file); e != DosError::None) return e;
    return file->write_all(line + "\r\n");
}

DosError file_adopt_output(int fd, FileHandle& handle) {
    handle = NO_FILE;
    size_t free_slot = 1;
    while (free_slot <= kMaxFiles && g_files[free_slot]) ++free_slot;
    if (free_slot > kMaxFiles) return DosError::TooManyFiles;
    g_files[free_slot] = std::make_unique<OpenFile>(fd, FileMode::CreateNew);
    handle = static_cast<FileHandle>(free_slot);
    return DosError::None;
}
