#pragma once
// DOS file names as the machine sees them: Shift-JIS, upper case, 8.3. Pure
// functions, so that the drive code and the tests share one set of rules.

#include <string>
#include <string_view>
#include <vector>

// sjis_is_lead: the second byte of a two-byte character may look like '\' or
// a lower-case letter, so every scan of a name steps over it.
#include "platform/text_screen.h"

// Upper-cases the ASCII letters of a Shift-JIS text, never a second byte.
std::string dos_upper(std::string_view sjis);

// True for a name of 1 to 8 characters with an optional point and 1 to 3
// further characters, all of them allowed in DOS names. Lower-case letters
// count as invalid: callers upper-case first.
bool dos_name_valid(std::string_view name);

// Same rule, but '*' and '?' are allowed as wildcards.
bool dos_pattern_valid(std::string_view pattern);

// DOS wildcard match in the manner of the file control block: "*" fills the
// rest of the base or extension with '?', and '?' also matches a missing
// character, so "*.*" matches names without an extension too.
bool dos_pattern_match(std::string_view pattern, std::string_view name);

struct HostName {
    std::string sjis;      // the host name converted to Shift-JIS
    bool lossless = true;  // false when some character had no Shift-JIS form
};

// DOS names of the entries of one host directory, given in the order of their
// host names (byte order). A name that fits 8.3 once upper-cased is shown as
// such; the first of several names that differ only in case keeps it, and all
// others get an alias NAME~N.EXT with the lowest free N.
std::vector<std::string> assign_dos_names(const std::vector<HostName>& sorted_names);

// Splits a DOS path at '\' and '/', stepping over two-byte characters.
std::vector<std::string> split_dos_path(std::string_view path);
