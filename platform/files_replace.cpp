#include "platform/files_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>

#include "platform/files_paths.h"

namespace {

constexpr std::string_view PASSING_PREFIX = ".velna-save-";
constexpr size_t RANDOM_CHARACTERS = 12;
constexpr std::string_view ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyz";
// A name taken this often in a row is no accident: someone is planting them.
constexpr int NAME_TRIES = 100;
constexpr std::time_t STALE_SECONDS = 10 * 60;

std::function<std::string()>& name_source() {
    static std::function<std::string()> source;
    return source;
}

std::string random_part() {
    if (name_source()) return name_source()();
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, ALPHABET.size() - 1);
    std::string part;
    for (size_t i = 0; i < RANDOM_CHARACTERS; ++i) part += ALPHABET[pick(random)];
    return part;
}

std::string parent_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string real_path_of(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

// The file a save writes: a symbolic link of the user's is followed, so the
// link stays and the file it names is replaced.
std::string final_target(const std::string& target) {
    struct stat info {};
    if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    const std::string real = real_path_of(target);
    return real.empty() ? target : real;
}

// Gives the new file what the replaced one had. The owner can only be given
// by a privileged user and the group only by one of its members; where the
// host refuses, the file stays the saving user's, as any new file would be.
// What the new file has already is not given again: each change is a
// write to the disk's journal.
void keep_owner_and_mode(int fd, const struct stat& old) {
    struct stat made {};
    const bool owner_differs =
        fstat(fd, &made) != 0 || made.st_uid != old.st_uid || made.st_gid != old.st_gid;
    if (owner_differs && fchown(fd, old.st_uid, old.st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    }
    // After the owner: a change of owner drops the set-id bits.
    if ((owner_differs || (made.st_mode & 07777) != (old.st_mode & 07777)) &&
        fchmod(fd, old.st_mode & 07777) != 0) {
    }
}

}  // namespace

bool is_passing_name(std::string_view host_name) {
    if (host_name.size() != PASSING_PREFIX.size() + RANDOM_CHARACTERS) return false;
    if (host_name.substr(0, PASSING_PREFIX.size()) != PASSING_PREFIX) return false;
    for (const char c : host_name.substr(PASSING_PREFIX.size()))
        if (ALPHABET.find(c) == std::string_view::npos) return false;
    return true;
}

void remove_stale_passing_files(const std::string& host_dir, std::time_t now) {
    struct CloseDir {
        void operator()(DIR* dir) const { closedir(dir); }
    };
    std::unique_ptr<DIR, CloseDir> dir(opendir(host_dir.c_str()));
    if (!dir) return;
    const int dir_fd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        if (!is_passing_name(entry->d_name)) continue;
        struct stat info {};
        if (fstatat(dir_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Only the user's own files: a link or another user's file of the
        // same form is not the program's doing.
        if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) continue;
        if (now - info.st_mtime <= STALE_SECONDS) continue;
        unlinkat(dir_fd, entry->d_name, 0);
    }
}

void passing_names_from(std::function<std::string()> random_part) {
    name_source() = std::move(random_part);
}

DosError passing_file_open(const std::string& target, PassingFile& file, int& fd) {
    fd = -1;
    file = PassingFile{};
    file.target = final_target(target);
    file.dir = parent_of(file.target);
    struct stat old {};
    const bool replacing = stat(file.target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return DosError::PathFileAccessError;
    // A file the host would not let the user write is not replaced either.
    if (replacing && faccessat(AT_FDCWD, file.target.c_str(), W_OK, AT_EACCESS) != 0)
        return dosErrorFromErrno(errno);
    remove_stale_passing_files(file.dir, std::time(nullptr));
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        const std::string path = host_join(file.dir, std::string(PASSING_PREFIX) + random_part());
        // O_EXCL refuses any name that is taken, a planted symbolic link
        // included, so nothing is ever written through one.
        fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                  replacing ? 0600 : 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return dosErrorFromErrno(errno);
        if (replacing) keep_owner_and_mode(fd, old);
        file.path = path;
        return DosError::None;
    }
    return DosError::FileAlreadyExists;
}

DosError passing_file_commit(const PassingFile& file, int fd, Durability durability) {
    const bool on_disk = durability == Durability::OnDisk;
    int failure = 0;
    if (on_disk && fsync(fd) != 0) failure = errno;
    if (close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && rename(file.path.c_str(), file.target.c_str()) != 0) failure = errno;
    if (failure != 0) {
        unlink(file.path.c_str());
        errno = failure;
        return dosErrorFromErrno(failure);
    }
    if (!on_disk) return DosError::None;
    // The rename itself reaches the disk only with its directory. File
    // systems that cannot sync a directory say so; only a failing disk
    // counts.
    const int dir_fd = open(file.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0) return DosError::None;
    const bool failed = fsync(dir_fd) != 0 && errno == EIO;
    close(dir_fd);
    return failed ? DosError::DeviceIoError : DosError::None;
}

void passing_file_drop(const PassingFile& file, int fd) {
    if (fd >= 0) close(fd);
    if (!file.path.empty()) unlink(file.path.c_str());
}
