#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/files.h"
#include "platform/files_names.h"
#include "platform/files_paths.h"

int host_rename_no_replace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    // Without the flag a second name is made and the first dropped: link
    // fails on a name that is there however late it was taken.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    if (unlink(from.c_str()) == 0) return 0;
    const int failure = errno;
    unlink(to.c_str());
    return failure;
}

namespace {

bool read_only(const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool is_drive_only(const std::string& dos_path) {
    return dos_path.size() == 2 && dos_path[1] == ':' &&
           ((dos_path[0] >= 'A' && dos_path[0] <= 'Z') || (dos_path[0] >= 'a' && dos_path[0] <= 'z'));
}

DirEntry dir_entry(const std::string& dos_name, const struct stat& info) {
    DirEntry entry;
    entry.name = dos_name;
    entry.size_bytes = S_ISDIR(info.st_mode) ? 0 : static_cast<uint64_t>(info.st_size);
    entry.attributes = S_ISDIR(info.st_mode) ? ATTR_DIRECTORY : ATTR_ARCHIVE;
    if (read_only(info)) entry.attributes |= ATTR_READ_ONLY;
    std::tm local{};
    const time_t stamp = info.st_mtime;
    localtime_r(&stamp, &local);
    // DOS dates begin with 1980; older host times show as its first moment.
    if (local.tm_year + 1900 < 1980) return entry;
    entry.year = local.tm_year + 1900;
    entry.month = local.tm_mon + 1;
    entry.day = local.tm_mday;
    entry.hour = local.tm_hour;
    entry.minute = local.tm_min;
    entry.second = local.tm_sec;
    return entry;
}

// Both names of a rename: each must name a file, and the one being moved
// must exist.
DosError resolve_move(const std::string& from_dos_path, const std::string& to_dos_path, ResolvedPath& from,
                      ResolvedPath& to) {
    if (DosError e = resolve_dos_path(from_dos_path, PathUse::Name, from); e != DosError::None) return e;
    if (!from.named) return DosError::BadFileName;
    if (DosError e = resolve_dos_path(to_dos_path, PathUse::Name, to); e != DosError::None) return e;
    if (!to.named) return DosError::BadFileName;
    return from.exists ? DosError::None : DosError::FileNotFound;
}

}  // namespace

DosError file_delete(const std::string& dos_path) {
    ResolvedPath path;
    if (DosError e = resolve_dos_path(dos_path, PathUse::Name, path); e != DosError::None) return e;
    if (!path.named) return DosError::BadFileName;
    if (!path.exists) return DosError::FileNotFound;
    if (path.is_directory) return DosError::PathFileAccessError;
    struct stat info {};
    if (stat(path.host_path.c_str(), &info) == 0 && read_only(info)) return DosError::PermissionDenied;
    return unlink(path.host_path.c_str()) == 0 ? DosError::None : dosErrorFromErrno(errno);
}

DosError file_rename(const std::string& from_dos_path, const std::string& to_dos_path) {
    ResolvedPath from;
    ResolvedPath to;
    if (DosError e = resolve_move(from_dos_path, to_dos_path, from, to); e != DosError::None) return e;
    if (from.drive != to.drive) return DosError::RenameAcrossDisks;
    if (to.exists) {
        // A new name that only changes the case of the host name is still
        // the same file to DOS; anything else already taken is refused.
        return to.host_path == from.host_path ? DosError::None : DosError::FileAlreadyExists;
    }
    const int failure = host_rename_no_replace(from.host_path, to.host_path);
    return failure == 0 ? DosError::None : dosErrorFromErrno(failure);
}

DosError dir_make(const std::string& dos_path) {
    ResolvedPath path;
    if (DosError e = resolve_dos_path(dos_path, PathUse::Name, path); e != DosError::None) return e;
    if (!path.named) return DosError::BadFileName;
    if (path.exists) return DosError::PathFileAccessError;
    if (mkdir(path.host_path.c_str(), 0777) == 0) return DosError::None;
    return errno == EEXIST ? DosError::PathFileAccessError : dosErrorFromErrno(errno);
}

DosError dir_change(const std::string& dos_path) {
    if (is_drive_only(dos_path)) {
        std::string root;
        if (DosError e = drive_root(dos_path[0], root); e != DosError::None) return e;
        drive_select(dos_path[0]);
        return DosError::None;
    }
    ResolvedPath path;
    if (DosError e = resolve_dos_path(dos_path, PathUse::Name, path); e != DosError::None) return e;
    if (!path.exists || !path.is_directory) return DosError::PathNotFound;
    std::vector<std::string> dirs = path.dos_dirs;
    if (!path.name.empty()) dirs.push_back(path.name);
    drive_current_dirs(path.drive) = dirs;
    return DosError::None;
}

DosError dir_list(const std::string& dos_pattern, std::vector<DirEntry>& entries) {
    entries.clear();
    ResolvedPath path;
    if (DosError e = resolve_dos_path(dos_pattern, PathUse::Pattern, path); e != DosError::None) return e;
    std::vector<HostEntry> host_entries;
    if (DosError e = host_directory_entries(path.host_dir, host_entries); e != DosError::None) return e;
    for (const auto& host : host_entries) {
        // Host names with a leading point are hidden, and a DOS listing does
        // not show hidden entries; sockets, pipes and devices are not files.
        if (host.host_name[0] == '.') continue;
        if (!dos_pattern_match(path.name, host.dos_name)) continue;
        struct stat info {};
        if (stat(host_join(path.host_dir, host.host_name).c_str(), &info) != 0) continue;
        if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode)) continue;
        entries.push_back(dir_entry(host.dos_name, info));
    }
    return DosError::None;
}

DosError disk_free(char drive, uint64_t& free_bytes) {
    free_bytes = 0;
    std::string root;
    if (DosError e = drive_root(drive, root); e != DosError::None) return e;
    struct statvfs info {};
    if (statvfs(root.c_str(), &info) != 0) return dosErrorFromErrno(errno);
    free_bytes = static_cast<uint64_t>(info.f_bavail) * static_cast<uint64_t>(info.f_frsize);
    return DosError::None;
}
