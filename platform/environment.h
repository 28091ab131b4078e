#pragma once

#include <string>
#include <vector>

// Empty when the variable is not set. Values are given in Shift-JIS; TEMP and
// TMP given as host directories ("/tmp") are given as the DOS path of that
// directory ("C:\TMP"), since the program builds DOS paths of its own
// temporary files from them.
std::string env_get(const std::string& name);
// The program's command line as one string, platform options removed and host
// file names given as DOS paths.
const std::string& command_line();
// host_named: the DOS paths in the line that the user gave as host paths.
void command_line_set(const std::string& line, std::vector<std::string> host_named = {});
// The program's arguments (platform options already removed) joined into the
// DOS command line, in Shift-JIS. A file name in host form (holding "/", or
// naming an existing host file whose name does not fit 8.3) becomes the DOS
// path of the drive map, through a drive of its own when no drive covers its
// directory; those paths are added to host_named. Options ("-...") stay as
// they are.
std::string command_line_from_args(const std::vector<std::string>& program_args,
                                   std::vector<std::string>* host_named = nullptr);
// True when dos_dir ("D:\DOCS\") is the directory of a file the user named
// by its host path on the command line, in any letter case.
bool command_line_host_directory(const std::string& dos_dir);

// The Kanji input front end; the front end carries the switch out.
void fep_switch(bool on);
bool fep_is_on();
// Power-on state: off, without telling the front end.
void fep_reset();
// Character devices of the machine's DOS drivers do not exist here.
bool dos_device_exists(const std::string& name);
