#pragma once
// Writing the document into its data file.

#include <string>
#include <string_view>

#include "document/model/document.h"
#include "platform/dos_error.h"

// Writes the whole document as directory + name ("B:\DATA\" and "DEMO1.QD3").
// The new file takes the old one's place only once it is complete and on the
// disk, so a save that fails or is cut short part way (a full disk, a kill,
// a power cut) leaves the file that was there as it was, and the new file
// keeps the old one's permissions. A file that is read-only is refused as
// DOS refuses to write it.
DosError saveDocumentFile(const std::string& directory, std::string_view name, const Document& d = doc);

// Whether a file of that path exists; a path the disk cannot look up
// returns its error.
DosError fileExists(const std::string& path, bool& exists);
