#pragma once
// The data sheet: the screen on which the table is typed and corrected. The
// estimate screen shares its services and the steps both take on the same
// keys.

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/data_sheet_rules.h"
#include "platform/keyboard.h"

struct PastedTable;
struct PrintSettings;

// The data sheet opens the graph settings dialog and prints, both of which
// live in layers above it. The main loop hands them in, so every include
// still points downward. A routine left empty is one the program does not
// have yet: the dialog then counts as cancelled and printing prints nothing.
struct SheetServices {
    // Leaves cancelled set as the dialog was left.
    void (*graphSettingsDialog)() = nullptr;
    void (*printDocument)(const PrintSettings& printSettings) = nullptr;
    // Reads a pasted text with the text import's rules.
    PastedTable (*readPastedTable)(std::string_view text) = nullptr;
};

// Runs until the user leaves for another mode; nextMode tells which (unless
// the program has ended from the sheet).
void DataSheet(PrintSettings& printSettings, const SheetServices& services = {});

// Puts the working copy of a sheet being edited into the document, as
// leaving the sheet would; nothing when no sheet is open. For a run that
// ends without unwinding the sheet (its display went away) and must keep
// what was typed.
void writeBackOpenSheet();

// Works off the owed steps on the document of the run (calculateOwed) with
// the busy message on line 25, as the screens start the calculation.
void runCalculation();

// What one visit of the data sheet or of the estimate screen holds whatever
// the screen.
struct EditorVisit {
    EditorVisit(PrintSettings& settings, const SheetServices& routines)
        : printSettings(settings), services(routines) {}

    PrintSettings& printSettings;
    const SheetServices& services;
    int16_t insertMode = 0;  // one mode for the whole visit
    Key exitKey;
};

enum class NewAnswer { Stay, New, SaveFirst };

// f･1 and SHIFT+f･1: with unsaved changes the user is asked first. New sets
// nextMode to mode, SaveFirst to saveMode; on Stay the key bar is back.
NewAnswer askNewTable(int16_t mode, int16_t saveMode);

// SHIFT+f･2: the file name on the title line.
void editTitleFileName();

// The graph settings dialog on the way to the graph: true when it was
// accepted and nextMode is the drawing; otherwise the key bar is back.
bool acceptGraphSettings(const SheetServices& services);

// A typed number that a float32 cannot hold: the overflow is recorded and the
// message says what range a cell holds.
void refuseOutOfRange();

// What one visit of the data sheet works on; for the files of the sheet.
struct SheetSession : EditorVisit {
    using EditorVisit::EditorVisit;

    SheetCopy copy;
    SheetCursor cursor;
    bool textChanged = false;  // the last edit changed the cell's text

    // The storage column of the cursor's logical column.
    int storageColumn() const;
    std::string& cellText();
    float& cellValue();
};

// The picture of the sheet: heading, row numbers, cells and the graphics
// grid beneath them.
inline constexpr int SHEET_HEADING_LINE = 3;

// Text line of a row shown with the sheet scrolled to topRow.
int sheetLine(int row, int topRow);
// Text column of a logical column's cell.
int sheetColumn(int logicalColumn);

void drawSheetGrid();
void drawSheetHeading();
void drawSheetDataLines(const SheetSession& session);
// The lines move up by one; the row now on the last data line is drawn.
void scrollSheetOneLine(const SheetSession& session);
// Row number and heading of the cursor's cell, highlighted while it is edited.
void showSheetCursorMarks(const SheetSession& session, bool editing);
void printSheetCell(const SheetSession& session);
// Lines 4 to 23 to the right of the last column in use.
void clearUnusedSheetColumns();
