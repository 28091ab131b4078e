#pragma once
// Saving in the place of a file. The new bytes go into a passing file beside
// the target, made exclusively under a fresh name, and take the target's
// place in one rename once they are on the disk, so that the target is at
// every moment either the old file or the whole new one.

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

struct PassingFile {
    std::string path;    // the passing file
    std::string target;  // the file it is to replace or become
    std::string dir;     // the directory of both
};

// Makes the passing file for a target host path; fd is open for writing. A
// target that is a symbolic link is replaced where the link leads, and the
// new file takes the permissions (and, where the host allows, the owner) of
// the file it replaces.
DosError passing_file_open(const std::string& target, PassingFile& file, int& fd);
// How far a commit goes before it returns. A save of the user's own data
// waits until the new file and its name are on the disk. A picture made from
// that data only has to take the old one's place whole; its writing back is
// left to the host, as with any other program's output.
enum class Durability { OnDisk, Replaced };

// Renames the file over the target, for OnDisk after flushing it to the disk
// and then flushing the directory. fd is closed and the passing file gone
// whatever happens; on failure errno is that of the failing call.
DosError passing_file_commit(const PassingFile& file, int fd, Durability durability = Durability::OnDisk);
// Closes and removes the passing file; the target stays as it was.
void passing_file_drop(const PassingFile& file, int fd);

// Host names of passing files: ".velna-save-" and twelve small letters or
// digits. The directory listings of the machine never show them.
bool is_passing_name(std::string_view host_name);
// Removes the passing files of a directory that are older than ten minutes:
// those a save cut short (a kill, a power cut) left behind. Younger ones may
// belong to a save that another copy of the program is making.
void remove_stale_passing_files(const std::string& host_dir, std::time_t now);

// Tests choose the random part of the names; an empty function gives the
// host's random source back.
void passing_names_from(std::function<std::string()> random_part);
