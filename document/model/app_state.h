#pragma once
// The state of the run that is not part of the document and is never saved:
// where the document lives, which screen runs, what the calculation still
// owes, the flags through which screens report to their callers, and the
// options and colours of the session.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/model/fixed_text.h"

// Bits of `recalcFlags`: the calculation steps still owed to the table. They
// are worked off in this order.
inline constexpr int16_t RECALC_FITS = 1;
inline constexpr int16_t RECALC_BEST = 2;
inline constexpr int16_t RECALC_STATS = 4;
inline constexpr int16_t RECALC_GRAPH = 8;
inline constexpr int16_t RECALC_ALL = RECALC_FITS | RECALC_BEST | RECALC_STATS | RECALC_GRAPH;

// The roles of the colour scheme's sixteen text colours; each role's number is
// its place in `colourAttr`.
enum class ColourRole : std::size_t {
    Text = 0,       // the editing screens and lists
    TitleLine = 1,  // also the field editor's indicator and dialog texts
    Label = 2,      // labels of the results, the estimates and the file browser
    FileName = 3,   // the file name on the title line
    Busy = 4,
    Message = 5,  // questions and error messages
    KeyBar = 6,
    KeyBarAccent = 7,
    Heading = 8,  // headings of the data sheet, the results and the estimates
    DialogFace = 9,
    DialogShadow = 10,
    WideDialogFace = 11,    // the dialog 12 lines high and 54 columns wide
    WideDialogShadow = 12,  // also the heading ground of the sheet, results and estimates
    BrowserField = 13,
    BrowserDrive = 14,
    BrowserSpare = 15,
};

struct AppState {
    // Where the document lives.
    text12 fileName{"NEW_FILE.QD3"};  // base name padded to 8 bytes, point, extension
    text2 dataDrive{"A:"};
    text30 dataDir{"\\"};
    std::string convertedFileName;  // becomes fileName once a file has been read
    std::string currentPath;        // dataDrive + dataDir; rebuilt before use
    text5 fileMask{"*.*"};
    std::string tempDir;  // empty: the current directory
    std::string startFileName;

    // What the run is doing.
    int16_t unsavedChanges = 0;  // -1 when the document differs from its file
    int16_t recalcFlags = 0;
    int16_t currentMode = 0;
    int16_t nextMode = 0;
    int16_t errorFlag = 0;  // -1 after a module's handler caught a failure
    int16_t errorCode = 0;  // the DOS error number of that failure
    int16_t cancelled = 0;  // -1 when the user left a dialog or flow unfinished
    int16_t lastDrive = 0;  // 1 = A to 26 = Z

    // Options and display.
    int16_t naturalLog = 0;       // -1: results in natural logarithms
    int16_t fepAutoControl = -1;  // -1: text fields switch the input method on
    int16_t colourScheme = 1;
    std::array<int16_t, 16> colourAttr{};    // text colour codes of the scheme, by ColourRole
    std::array<int16_t, 8> paletteValues{};  // GRB values of palette entries 7 to 14
    int16_t listSortByDate = 0;
    int16_t listColumns = 3;

    int16_t& colour(ColourRole role) { return colourAttr[static_cast<std::size_t>(role)]; }
    int16_t colour(ColourRole role) const { return colourAttr[static_cast<std::size_t>(role)]; }
};

extern AppState app;

// currentPath from dataDrive and dataDir without its trailing blanks.
void buildCurrentPath(AppState& state = app);

// Every editing screen calls this when it changes anything of the document.
void markChanged(AppState& state = app);

// The directory of temporary files from the values of TEMP and TMP: TEMP,
// or TMP when TEMP is empty or blank, with a "\" appended when the value is
// not empty and lacks one.
std::string tempDirFrom(std::string_view temp, std::string_view tmp);
