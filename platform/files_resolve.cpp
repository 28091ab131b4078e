#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/files_names.h"
#include "platform/files_paths.h"
#include "platform/files_replace.h"

namespace {

bool is_directory(const std::string& host_path) {
    struct stat info {};
    return stat(host_path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_drive_prefix(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Splits the text after the drive; the absolute list starts from the current
// directory of the drive unless the path starts at its root.
void split_from_start(char drive, const std::string& rest, std::vector<std::string>& parts_out,
                      std::vector<std::string>& components) {
    parts_out = split_dos_path(rest);
    components.clear();
    if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
        parts_out.erase(parts_out.begin());
    } else {
        components = drive_current_dirs(drive);
    }
}

DosError apply_component(const std::string& part, std::vector<std::string>& components) {
    if (part.empty() || part == ".") return DosError::None;
    if (part == "..") {
        // Above the root of a drive lies the host, which no path may reach.
        if (components.empty()) return DosError::PathFileAccessError;
        components.pop_back();
        return DosError::None;
    }
    const std::string name = dos_upper(part);
    if (!dos_name_valid(name)) return DosError::BadFileName;
    components.push_back(name);
    return DosError::None;
}

const HostEntry* find_entry(const std::vector<HostEntry>& entries, const std::string& dos_name) {
    for (const auto& entry : entries) {
        if (entry.dos_name == dos_name) return &entry;
    }
    return nullptr;
}

DosError walk_directories(const std::string& root, const std::vector<std::string>& dirs,
                          std::string& host_dir) {
    host_dir = root;
    std::vector<HostEntry> entries;
    for (const auto& dir : dirs) {
        if (host_directory_entries(host_dir, entries) != DosError::None) return DosError::PathNotFound;
        const HostEntry* entry = find_entry(entries, dir);
        if (entry == nullptr) return DosError::PathNotFound;
        host_dir = host_join(host_dir, entry->host_name);
        if (!is_directory(host_dir)) return DosError::PathNotFound;
    }
    return DosError::None;
}

DosError resolve_last(ResolvedPath& out) {
    if (out.name.empty()) {
        out.host_path = out.host_dir;
        out.exists = true;
        out.is_directory = true;
        return DosError::None;
    }
    std::vector<HostEntry> entries;
    if (DosError e = host_directory_entries(out.host_dir, entries); e != DosError::None) return e;
    if (const HostEntry* entry = find_entry(entries, out.name)) {
        out.host_path = host_join(out.host_dir, entry->host_name);
        out.exists = true;
        out.is_directory = is_directory(out.host_path);
    } else {
        // New files get the upper-case name the program gave them.
        out.host_path = host_join(out.host_dir, sjis_to_utf8(out.name));
    }
    return DosError::None;
}

// The DOS name under which an existing host entry appears in its directory,
// or the upper-case form of a name that does not exist yet.
std::string dos_name_in(const std::string& host_dir, const std::string& host_name) {
    std::vector<HostEntry> entries;
    if (host_directory_entries(host_dir, entries) == DosError::None) {
        for (const auto& entry : entries) {
            if (entry.host_name == host_name) return entry.dos_name;
        }
    }
    return dos_upper(utf8_to_sjis(host_name));
}

std::string real_path(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

// The drive whose root is the longest prefix of an absolute host path.
int covering_drive(const std::string& path, bool without_links, std::string& below) {
    int best = -1;
    size_t best_length = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string root;
        drive_root(letter, root);
        if (without_links && !root.empty()) root = real_path(root);
        if (root.empty()) continue;
        const bool covers = root == "/" || path == root ||
                            (path.compare(0, root.size(), root) == 0 && path.size() > root.size() &&
                             path[root.size()] == '/');
        if (covers && (best < 0 || root.size() > best_length)) {
            best = letter - 'A';
            best_length = root.size();
            below = root == "/" ? path.substr(1) : path.substr(std::min(path.size(), root.size() + 1));
        }
    }
    return best;
}

std::string dos_path_below(char letter, std::string root, const std::string& below) {
    std::string dos;
    dos += letter;
    dos += ':';
    if (below.empty()) return dos + '\\';
    size_t start = 0;
    while (start <= below.size()) {
        size_t end = below.find('/', start);
        if (end == std::string::npos) end = below.size();
        const std::string name = below.substr(start, end - start);
        dos += "\\" + dos_name_in(root, name);
        root = host_join(root, name);
        start = end + 1;
    }
    return dos;
}

}  // namespace

std::string host_join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

std::string host_normalize(const std::string& host_path) {
    std::string path = host_path;
    if (path.empty() || path[0] != '/') {
        std::vector<char> buffer(PATH_MAX, '\0');
        const std::string cwd = getcwd(buffer.data(), buffer.size()) ? buffer.data() : "/";
        path = host_join(cwd, path);
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string normal;
    for (const auto& part : parts) normal += "/" + part;
    return normal.empty() ? "/" : normal;
}

DosError host_directory_entries(const std::string& host_dir, std::vector<HostEntry>& entries) {
    entries.clear();
    struct CloseDir {
        void operator()(DIR* dir) const { closedir(dir); }
    };
    std::unique_ptr<DIR, CloseDir> dir(opendir(host_dir.c_str()));
    if (!dir) return dosErrorFromErrno(errno);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        // Passing files of a save have no DOS name: no listing shows them
        // and no path reaches them, however a save that was cut short
        // left them.
        if (name != "." && name != ".." && !is_passing_name(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<HostName> converted;
    converted.reserve(names.size());
    for (const auto& name : names) {
        HostName host;
        host.sjis = utf8_to_sjis(name, &host.lossless);
        converted.push_back(std::move(host));
    }
    const std::vector<std::string> dos_names = assign_dos_names(converted);
    for (size_t i = 0; i < names.size(); ++i) entries.push_back({names[i], dos_names[i]});
    return DosError::None;
}

DosError resolve_dos_path(const std::string& dos_path, PathUse use, ResolvedPath& out) {
    out = ResolvedPath{};
    // "/home/u/x" is a host path typed where a DOS path belongs; read as a
    // DOS path it would quietly land somewhere else on the current drive.
    if (!dos_path.empty() && dos_path[0] == '/') return DosError::PathFileAccessError;
    std::string rest = dos_path;
    out.drive = drive_letter_or_current(0);
    if (is_drive_prefix(dos_path)) {
        out.drive = drive_letter_or_current(dos_path[0]);
        rest = dos_path.substr(2);
    }
    std::string root;
    if (DosError e = drive_root(out.drive, root); e != DosError::None) return e;
    std::vector<std::string> parts;
    std::vector<std::string> components;
    split_from_start(out.drive, rest, parts, components);
    std::string last = parts.empty() ? std::string() : parts.back();
    if (!parts.empty()) parts.pop_back();
    for (const auto& part : parts) {
        if (DosError e = apply_component(part, components); e != DosError::None) return e;
    }
    out.named = !last.empty() && last != "." && last != "..";
    if (use == PathUse::Pattern) {
        if (!out.named) {
            if (DosError e = apply_component(last, components); e != DosError::None) return e;
            last = "*.*";
        }
        out.name = dos_upper(last);
        if (!dos_pattern_valid(out.name)) return DosError::BadFileName;
    } else {
        if (DosError e = apply_component(last, components); e != DosError::None) return e;
        if (!components.empty()) {
            out.name = components.back();
            components.pop_back();
        }
    }
    out.dos_dirs = components;
    if (DosError e = walk_directories(root, out.dos_dirs, out.host_dir); e != DosError::None) return e;
    if (use == PathUse::Pattern) {
        out.host_path = out.host_dir;
        return DosError::None;
    }
    return resolve_last(out);
}

DosError dos_to_host(const std::string& dos_path, std::string& host_path) {
    ResolvedPath resolved;
    DosError e = resolve_dos_path(dos_path, PathUse::Name, resolved);
    host_path = e == DosError::None ? resolved.host_path : std::string();
    return e;
}

std::string host_to_dos(const std::string& host_path) {
    std::string below;
    const std::string normal = host_normalize(host_path);
    int drive = covering_drive(normal, false, below);
    if (drive < 0) {
        // A drive root reached through a symbolic link covers the path only
        // once both are seen without links.
        const std::string real = real_path(normal);
        if (real.empty()) return "";
        drive = covering_drive(real, true, below);
        if (drive < 0) return "";
    }
    std::string root;
    drive_root(static_cast<char>('A' + drive), root);
    return dos_path_below(static_cast<char>('A' + drive), root, below);
}
