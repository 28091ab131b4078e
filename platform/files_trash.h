#pragma once
// The freedesktop.org Trash of the host, where a deleted file waits until
// the desktop puts it back or empties the trash.

#include <sys/types.h>

#include <ctime>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

// A path as the Path key of a trash record holds it: every byte but the
// unreserved characters of a URL and "/" written as %XX.
std::string trash_path_value(std::string_view path);

// The whole trash record of a file deleted at a local time.
std::string trash_info_text(std::string_view path_value, const std::tm& deleted);

// $XDG_DATA_HOME/Trash, or ~/.local/share/Trash; empty without a home.
std::string home_trash_directory();

// The trash at the top of a file system other than the home's: the shared
// $topdir/.Trash/$uid when .Trash is a real directory with the sticky bit,
// else $topdir/.Trash-$uid, each made when missing. Empty when neither is a
// directory of the user's own that is not a link.
std::string topdir_trash(const std::string& topdir, uid_t uid);

// Moves a host file into a trash directory (made with files/ and info/ when
// missing) under a name that neither part of the trash has, the record
// written first. path_value is the Path of the record, before encoding.
// trashed stays false, with the file where it was, when the trash cannot be
// made or is on another file system than the file.
DosError trash_host_file(const std::string& trash_dir, const std::string& host_path,
                         const std::string& path_value, bool& trashed);
