#pragma once
// The save screen of modes 7, 17, 37 and 57, also run by the load screen
// when the user wants the document saved before a load.

#include <cstdint>
#include <string>
#include <string_view>

#include "console/edit_field.h"
#include "document/model/document.h"
#include "document/model/fixed_text.h"
#include "files/file_browser_rules.h"
#include "platform/dos_error.h"

// Asks for the name of the data file over the list of the data files of the
// data directory, writes the document and goes on with what the save was
// asked for (nextMode as the screen finds it). Leaves cancelled set when the
// user gave up. Run with another nextMode than a save request, it leaves
// nextMode and the display to its caller.
void runSaveScreen();

// What the parts of the save screen share while it runs.
struct SaveSession {
    ListView view;
    FileListing listing;  // the data files of the directory the save goes to
    std::string name;     // the name field as last edited
    int16_t insertMode = OVERWRITE_MODE;
    int16_t requestMode = 0;  // nextMode when the screen was opened
    text5 previousMask;
    bool saved = false;
    bool finished = false;
};

// Line 25 of the save screen.
void drawSaveKeyBar();
// Row 4: the name field and the extension behind it.
void drawNameRow(const std::string& name);

// Path entry (f･2, Up): lists the typed directory, and offers to make it
// when it does not exist.
void enterSavePath(SaveSession& session);

// Checks and writes the document under fileName; shows why when it could
// not. listing is of the directory written to. True once the file is written.
bool attemptSave(const FileListing& listing);

// Restores the file mask and goes on with what the save was asked for.
void finishSave(const SaveSession& session);

// Writing the document into its data file.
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
