#pragma once
// DOS files on the host. Screens name files by DOS paths ("A:\DATA\DEMO1.QD3");
// drives map to host directories (VELNA_DRIVES), every path component is
// resolved case-insensitively, and host names that do not fit 8.3 are shown
// under stable aliases. Every failure is a DosError, never an exception.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

// CreateNew writes a file that must not exist yet (58 when it does), so that
// a temporary or newly made file can never replace one that is there.
// Replace writes a file that takes the place of the named one only at
// file_commit, all at once: until then the named file stays as it was, and
// closing without a commit leaves it so. The bytes go to a passing file
// beside it that no listing shows.
enum class FileMode { Input, Output, Append, CreateNew, Replace };

using FileHandle = int;
constexpr FileHandle NO_FILE = -1;

DosError file_open(FileHandle& handle, const std::string& dos_path, FileMode mode);
DosError file_close(FileHandle handle);
// Puts a Replace file in the place of the file it names, once its bytes are
// on the disk, and closes it; on failure the named file stays as it was.
DosError file_commit(FileHandle handle);
void file_close_all();
// LINE INPUT#: one line without its CR LF or LF.
DosError file_read_line(FileHandle handle, std::string& line);
// INPUT#: one comma-separated item. Quoted items may hold commas; bare items
// end at a comma or the line end and lose their surrounding blanks.
DosError file_input_string(FileHandle handle, std::string& item);
// INPUT# into a numeric variable; text that is not a number reads as 0.
DosError file_input_number(FileHandle handle, double& value);
bool file_eof(FileHandle handle);
// The whole text of a file at once: its bytes up to the end or a Ctrl-Z, as
// the reads above would meet them.
DosError file_read_text(const std::string& dos_path, std::string& text);

struct FileItem {
    bool quoted = false;  // strings are written in double quotes
    std::string text;
};
// WRITE#: items separated by commas, then CR LF.
DosError file_write_items(FileHandle handle, const std::vector<FileItem>& items);
// PRINT#: a plain line followed by CR LF.
DosError file_write_line(FileHandle handle, const std::string& line);

DosError file_delete(const std::string& dos_path);
// Moves a file into the freedesktop.org Trash of its file system, with the
// record the desktop needs to put it back. A read-only file stays, as it
// would for file_delete. trashed stays false, and the file where it was,
// when its file system has no trash that can be made.
DosError file_trash(const std::string& dos_path, bool& trashed);
DosError file_rename(const std::string& from_dos_path, const std::string& to_dos_path);
DosError dir_make(const std::string& dos_path);
// Makes a directory the current one of its drive; a path with only a drive
// ("B:") makes that drive the current drive.
DosError dir_change(const std::string& dos_path);
// "A:\DATA" style current directory of a drive letter ('A'..'Z', 0 = current).
std::string dir_current(char drive = 0);
char drive_current();

enum : uint8_t {
    ATTR_READ_ONLY = 0x01,
    ATTR_HIDDEN = 0x02,
    ATTR_SYSTEM = 0x04,
    ATTR_DIRECTORY = 0x10,
    ATTR_ARCHIVE = 0x20
};

struct DirEntry {
    std::string name;  // DOS form, upper case, 8.3 or an alias
    uint64_t size_bytes = 0;
    int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    uint8_t attributes = 0;
};
// Entries matching a DOS pattern such as "A:\DATA\*.QD3" (no "." or "..",
// and no hidden host entries, whose names begin with a point), in the order
// of their host names.
DosError dir_list(const std::string& dos_pattern, std::vector<DirEntry>& entries);
DosError disk_free(char drive, uint64_t& free_bytes);

// Host path of a DOS path, resolving existing components case-insensitively
// and aliases; the last component may not exist yet.
DosError dos_to_host(const std::string& dos_path, std::string& host_path);
// DOS path of a host path through the drive map, with aliases where needed;
// empty when no drive covers it.
std::string host_to_dos(const std::string& host_path);
// Drive map from VELNA_DRIVES ("A=/home/u/data;C=/") or the default (A: the
// start directory, C: the home directory; never "/", so a run started in "/"
// gets the home directory on A: too); relative host paths count from the
// start directory. Without a call the map is taken from the environment on
// first use. Unmapped letters up to the last mapped drive fail like empty
// floppy drives (71); letters beyond it do not exist (68).
void drives_configure(const std::string& velna_drives, const std::string& start_directory,
                      const std::string& home_directory);
// The same with the user's home directory ($HOME, else the password entry).
void drives_configure(const std::string& velna_drives, const std::string& start_directory);
std::string host_home_directory();
// Maps the next free letter to a host directory the user named, such as the
// directory of a file given at start that no drive covers; 0 when every
// letter is taken or the directory is "/" or no directory.
char drive_add(const std::string& host_dir);
// The drive whose root is the host directory of a DOS directory, mapping
// the next free letter to it when none is; 0 when neither can be.
char drive_rooted_at(const std::string& dos_dir);
bool drive_mapped(char drive);
// Power-on state of the files: all closed, drive A: current, every current
// directory the root. The drive map stays.
void files_reset();

// Files of the program's own that live outside every drive, such as the
// recovery copy of a run ended from outside. The directory is created with
// its parents, for the user only; the file is new (58 when the name is
// taken, a symbolic link included) and readable by the user only. host_path
// tells where it is.
DosError file_create_outside(FileHandle& handle, const std::string& host_dir, const std::string& sjis_name,
                             std::string& host_path);
// Closes such a file once its bytes are on the disk.
DosError file_close_outside(FileHandle handle);
// $XDG_STATE_HOME/velna/recovery, or ~/.local/state/velna/recovery when
// XDG_STATE_HOME is not an absolute path; empty without a home directory.
std::string recovery_directory();

// BASIC's decimal reading of a text: blanks, an optional sign, digits with an
// optional point and an optional exponent introduced by E or D; anything
// after the number is ignored and text without a number reads as 0. A number
// too large for a double is an overflow and leaves value 0.
DosError dos_number_from_text(std::string_view text, double& value);
