#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/files_paths.h"

namespace {

// Descriptors of the open outside files, so that closing one can first
// flush it to the disk.
std::map<FileHandle, int> g_outside_fds;

DosError make_directories(const std::string& host_dir) {
    std::string path;
    size_t start = 1;
    while (start <= host_dir.size()) {
        size_t end = host_dir.find('/', start);
        if (end == std::string::npos) end = host_dir.size();
        path = host_dir.substr(0, end);
        if (!path.empty() && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return dosErrorFromErrno(errno);
        start = end + 1;
    }
    struct stat info {};
    if (stat(host_dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return DosError::PathNotFound;
    return DosError::None;
}

}  // namespace

DosError file_create_outside(FileHandle& handle, const std::string& host_dir, const std::string& sjis_name,
                             std::string& host_path) {
    handle = NO_FILE;
    host_path.clear();
    if (host_dir.empty() || host_dir[0] != '/') return DosError::PathNotFound;
    const std::string name = sjis_to_utf8(sjis_name);
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        return DosError::BadFileName;
    }
    if (const DosError e = make_directories(host_normalize(host_dir)); e != DosError::None) return e;
    const std::string path = host_join(host_normalize(host_dir), name);
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return errno == EEXIST ? DosError::FileAlreadyExists : dosErrorFromErrno(errno);
    if (const DosError e = file_adopt_output(fd, handle); e != DosError::None) {
        ::close(fd);
        ::unlink(path.c_str());
        return e;
    }
    g_outside_fds[handle] = fd;
    host_path = path;
    return DosError::None;
}

DosError file_close_outside(FileHandle handle) {
    const auto found = g_outside_fds.find(handle);
    DosError synced = DosError::None;
    if (found != g_outside_fds.end()) {
        if (fsync(found->second) != 0) synced = dosErrorFromErrno(errno);
        g_outside_fds.erase(found);
    }
    const DosError closed = file_close(handle);
    return synced != DosError::None ? synced : closed;
}

std::string recovery_directory() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') return host_join(state, "velna/recovery");
    const std::string home = host_home_directory();
    if (home.empty()) return "";
    return host_join(home, ".local/state/velna/recovery");
}
