#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/files_paths.h"

namespace {

struct DriveState {
    bool configured = false;
    std::array<std::string, 26> roots;  // host directory of each drive; empty when unmapped
    std::array<std::vector<std::string>, 26> current_dirs;
    char current_drive = 'A';
};

DriveState g_drives;

std::string host_current_directory() {
    std::vector<char> buffer(4096, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// The map is read from the environment on first use, so that the program
// and the tests see the same drives without an explicit set-up call.
DriveState& state() {
    if (!g_drives.configured) {
        const char* setting = std::getenv("VELNA_DRIVES");
        drives_configure(setting ? setting : "", host_current_directory(), host_home_directory());
    }
    return g_drives;
}

int drive_index(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return -1;
    return letter - 'A';
}

std::string trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string root_from_setting(const std::string& path, const std::string& start_directory) {
    if (!path.empty() && path[0] == '/') return host_normalize(path);
    return host_normalize(host_join(start_directory, path));
}

// The whole host is never a default drive: a run started in "/", or by a
// user whose home is "/", must not be able to rename or delete system files.
std::string default_root(const std::string& host_dir) {
    if (host_dir.empty()) return "";
    const std::string root = host_normalize(host_dir);
    return root == "/" ? std::string() : root;
}

void reset_current_dirs(DriveState& drives) {
    for (auto& dirs : drives.current_dirs) dirs.clear();
    drives.current_drive = 'A';
}

}  // namespace

std::string host_home_directory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

void drives_configure(const std::string& velna_drives, const std::string& start_directory) {
    drives_configure(velna_drives, start_directory, host_home_directory());
}

void drives_configure(const std::string& velna_drives, const std::string& start_directory,
                      const std::string& home_directory) {
    g_drives.configured = true;
    for (auto& root : g_drives.roots) root.clear();
    reset_current_dirs(g_drives);
    if (trim(velna_drives).empty()) {
        g_drives.roots[2] = default_root(home_directory);
        g_drives.roots[0] = default_root(start_directory);
        // Started in "/": the data drive is the home directory as well.
        if (g_drives.roots[0].empty()) g_drives.roots[0] = g_drives.roots[2];
        return;
    }
    size_t start = 0;
    while (start <= velna_drives.size()) {
        size_t end = velna_drives.find(';', start);
        if (end == std::string::npos) end = velna_drives.size();
        const std::string entry = trim(velna_drives.substr(start, end - start));
        const size_t equals = entry.find('=');
        // Entries that are not "letter=path" are ignored, so one typing slip
        // costs that drive only.
        if (equals != std::string::npos) {
            const std::string letter = trim(entry.substr(0, equals));
            const std::string path = trim(entry.substr(equals + 1));
            const int index = letter.size() == 1 ? drive_index(letter[0]) : -1;
            if (index >= 0 && !path.empty()) g_drives.roots[index] = root_from_setting(path, start_directory);
        }
        start = end + 1;
    }
}

char drive_add(const std::string& host_dir) {
    DriveState& drives = state();
    const std::string root = default_root(host_dir);
    struct stat info {};
    if (root.empty() || stat(root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return 0;
    int last = -1;
    for (int index = 0; index < 26; ++index) {
        if (!drives.roots[index].empty()) last = index;
    }
    // A letter after the last drive keeps the unmapped letters below it the
    // empty floppy drives they were; only a full map reuses a gap.
    int chosen = -1;
    for (int index = last + 1; index < 26 && chosen < 0; ++index) chosen = index;
    for (int index = 0; index < 26 && chosen < 0; ++index) {
        if (drives.roots[index].empty()) chosen = index;
    }
    if (chosen < 0) return 0;
    drives.roots[chosen] = root;
    return static_cast<char>('A' + chosen);
}

char drive_rooted_at(const std::string& dos_dir) {
    std::string host_dir;
    if (dos_to_host(dos_dir, host_dir) != DosError::None) return 0;
    host_dir = host_normalize(host_dir);
    for (int index = 0; index < 26; ++index) {
        if (state().roots[index] == host_dir) return static_cast<char>('A' + index);
    }
    return drive_add(host_dir);
}

bool drive_mapped(char drive) {
    const int index = drive_index(drive_letter_or_current(drive));
    return index >= 0 && !state().roots[index].empty();
}

char drive_letter_or_current(char drive) {
    if (drive == 0) return state().current_drive;
    if (drive >= 'a' && drive <= 'z') return static_cast<char>(drive - 'a' + 'A');
    return drive;
}

DosError drive_root(char drive, std::string& host_root) {
    DriveState& drives = state();
    const int index = drive_index(drive_letter_or_current(drive));
    if (index < 0) return DosError::BadFileName;
    host_root = drives.roots[index];
    if (host_root.empty()) {
        // Letters up to the last mapped drive behave like empty floppy
        // drives; letters beyond it do not exist on the machine, which is how
        // the start-up probe finds the last drive.
        for (int later = index + 1; later < 26; ++later) {
            if (!drives.roots[later].empty()) return DosError::DiskNotReady;
        }
        return DosError::DeviceUnavailable;
    }
    struct stat info {};
    if (stat(host_root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return DosError::DiskNotReady;
    return DosError::None;
}

void drive_select(char drive) {
    state().current_drive = drive_letter_or_current(drive);
}

std::vector<std::string>& drive_current_dirs(char drive) {
    DriveState& drives = state();
    const int index = drive_index(drive_letter_or_current(drive));
    return drives.current_dirs[index < 0 ? 0 : index];
}

char drive_current() {
    return state().current_drive;
}

std::string dir_current(char drive) {
    const char letter = drive_letter_or_current(drive);
    std::string text;
    text += letter;
    text += ':';
    const auto& dirs = drive_current_dirs(letter);
    if (dirs.empty()) text += '\\';
    for (const auto& dir : dirs) {
        text += '\\';
        text += dir;
    }
    return text;
}

void files_reset() {
    files_close_table();
    reset_current_dirs(state());
}
