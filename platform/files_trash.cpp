#include "platform/files_trash.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "platform/files_paths.h"

namespace {

// Enough for every copy of one name that a trash is likely to hold.
constexpr int TRASH_NAME_TRIES = 1000;

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~' || c == '/';
}

std::string parent_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string real_path_of(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

// A directory of the user's own that is not a symbolic link, made when it
// is missing. Anything else at the name (a link, a file, another user's
// directory) is never used, since a trash there could be read by others.
bool private_directory(const std::string& path, uid_t uid) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid;
}

// Makes every missing directory of an absolute path, the new ones private.
bool make_directories(const std::string& path) {
    if (path.empty() || path[0] != '/') return false;
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? path : path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The device of the nearest part of a path that exists.
bool device_of_nearest(std::string path, dev_t& device) {
    struct stat info {};
    while (stat(path.c_str(), &info) != 0) {
        if (path == "/" || path.empty()) return false;
        path = parent_of(path);
    }
    device = info.st_dev;
    return true;
}

// The highest directory above a file that is still on its file system.
std::string top_directory(const std::string& real_dir, dev_t device) {
    std::string top = real_dir;
    while (top != "/") {
        const std::string parent = parent_of(top);
        struct stat info {};
        if (stat(parent.c_str(), &info) != 0 || info.st_dev != device) break;
        top = parent;
    }
    return top;
}

// "DEMO1.QD3", then "DEMO1.2.QD3", "DEMO1.3.QD3" and on.
std::string trash_name(const std::string& name, int number) {
    if (number == 1) return name;
    const size_t point = name.find_last_of('.');
    if (point == std::string::npos || point == 0) return name + "." + std::to_string(number);
    return name.substr(0, point) + "." + std::to_string(number) + name.substr(point);
}

bool write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string trash_path_value(std::string_view path) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string value;
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            value += ch;
        } else {
            value += '%';
            value += HEX[c >> 4];
            value += HEX[c & 15];
        }
    }
    return value;
}

std::string trash_info_text(std::string_view path_value, const std::tm& deleted) {
    char date[32] = {};
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &deleted);
    return "[Trash Info]\nPath=" + trash_path_value(path_value) + "\nDeletionDate=" + date + "\n";
}

std::string home_trash_directory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home != nullptr && data_home[0] == '/') return host_join(data_home, "Trash");
    std::string home;
    if (const char* value = std::getenv("HOME"); value != nullptr && value[0] == '/') {
        home = value;
    } else if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        home = user->pw_dir;
    }
    if (home.empty() || home[0] != '/') return "";
    return host_join(home, ".local/share/Trash");
}

std::string topdir_trash(const std::string& topdir, uid_t uid) {
    const std::string shared = host_join(topdir, ".Trash");
    struct stat info {};
    if (lstat(shared.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0) {
        const std::string own = host_join(shared, std::to_string(uid));
        if (private_directory(own, uid)) return own;
    }
    const std::string own = host_join(topdir, ".Trash-" + std::to_string(uid));
    return private_directory(own, uid) ? own : std::string();
}

DosError trash_host_file(const std::string& trash_dir, const std::string& host_path,
                         const std::string& path_value, bool& trashed) {
    trashed = false;
    const std::string files = host_join(trash_dir, "files");
    const std::string info = host_join(trash_dir, "info");
    if (!make_directories(files) || !make_directories(info)) return DosError::None;
    const std::string name = base_of(host_path);
    const time_t now = time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string record = trash_info_text(path_value, local);
    for (int number = 1; number <= TRASH_NAME_TRIES; ++number) {
        const std::string candidate = trash_name(name, number);
        // The record is made first and exclusively: it claims the name, so
        // two programs trashing at once never take the same one.
        const std::string record_path = host_join(info, candidate + ".trashinfo");
        const int fd = open(record_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return DosError::None;
        const bool written = write_all(fd, record);
        if (close(fd) != 0 || !written) {
            unlink(record_path.c_str());
            return DosError::None;
        }
        const int failure = host_rename_no_replace(host_path, host_join(files, candidate));
        if (failure == 0) {
            trashed = true;
            return DosError::None;
        }
        unlink(record_path.c_str());
        if (failure == EEXIST) continue;
        // A trash the file cannot be moved into is no trash for it.
        if (failure == EXDEV) return DosError::None;
        return dosErrorFromErrno(failure);
    }
    return DosError::None;
}

DosError file_trash(const std::string& dos_path, bool& trashed) {
    trashed = false;
    ResolvedPath path;
    if (DosError e = resolve_dos_path(dos_path, PathUse::Name, path); e != DosError::None) return e;
    if (!path.named) return DosError::BadFileName;
    if (!path.exists) return DosError::FileNotFound;
    if (path.is_directory) return DosError::PathFileAccessError;
    struct stat target {};
    if (stat(path.host_path.c_str(), &target) == 0 && (target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return DosError::PermissionDenied;
    struct stat own {};
    if (lstat(path.host_path.c_str(), &own) != 0) return dosErrorFromErrno(errno);
    const std::string real_dir = real_path_of(path.host_dir);
    if (real_dir.empty()) return dosErrorFromErrno(errno);
    const std::string real_file = host_join(real_dir, base_of(path.host_path));

    const std::string home = home_trash_directory();
    dev_t home_device = 0;
    if (!home.empty() && device_of_nearest(home, home_device) && home_device == own.st_dev)
        return trash_host_file(home, path.host_path, real_file, trashed);
    // On another file system the record names the file from the top of it,
    // so that the trash still holds when the disk is mounted elsewhere.
    const std::string top = top_directory(real_dir, own.st_dev);
    const std::string trash = topdir_trash(top, getuid());
    if (trash.empty()) return DosError::None;
    const std::string below = top == "/" ? real_file.substr(1) : real_file.substr(top.size() + 1);
    return trash_host_file(trash, path.host_path, below, trashed);
}
