#pragma once
// The drive map and the resolution of DOS paths to host paths, shared by the
// sequential files and the directory operations.

#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "platform/files.h"

struct HostEntry {
    std::string host_name;
    std::string dos_name;
};

// Entries of a host directory except "." and "..", in host name order, each
// with the DOS name the machine shows for it.
DosError host_directory_entries(const std::string& host_dir, std::vector<HostEntry>& entries);

enum class PathUse {
    Name,     // the last component names a file or directory
    Pattern,  // the last component is a pattern with '*' and '?'
};

struct ResolvedPath {
    char drive = 'A';
    std::vector<std::string> dos_dirs;  // the directory of the last component, from the root
    std::string host_dir;
    // The last component: a DOS name (empty for the root), or the pattern.
    std::string name;
    // False when the path ends in a separator, ".", ".." or a bare drive, so
    // that it names a directory by position rather than a file.
    bool named = false;
    std::string host_path;  // host path of the last component; host_dir for a pattern
    bool exists = false;
    bool is_directory = false;
};

DosError resolve_dos_path(const std::string& dos_path, PathUse use, ResolvedPath& out);

// Drive letters: 0 stands for the current drive.
char drive_letter_or_current(char drive);
DosError drive_root(char drive, std::string& host_root);
void drive_select(char drive);
std::vector<std::string>& drive_current_dirs(char drive);

std::string host_join(const std::string& dir, const std::string& name);
// Absolute, with ".", ".." and repeated slashes removed; relative paths are
// taken from the host's current directory.
std::string host_normalize(const std::string& host_path);

// rename(2) that never replaces what is at the new name: 0, or the errno of
// the failure (EEXIST when the name is taken).
int host_rename_no_replace(const std::string& from, const std::string& to);

// The file table lives with the sequential files; resetting the machine
// closes it.
void files_close_table();
// Puts a host file opened for writing into the file table, so that the
// writers of the program can fill it; the table owns fd afterwards.
DosError file_adopt_output(int fd, FileHandle& handle);
