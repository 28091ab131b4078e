#pragma once
// What one visit of the data sheet works on; shared by the files of the
// sheet only.

#include <cstdint>

#include "analysis/data_sheet_copy.h"
#include "analysis/data_sheet_cursor.h"
#include "analysis/data_sheet_services.h"
#include "platform/keyboard.h"

struct PrintSettings;

struct SheetSession {
    SheetSession(PrintSettings& settings, const SheetServices& routines)
        : printSettings(settings), services(routines) {}

    PrintSettings& printSettings;
    const SheetServices& services;
    SheetCopy copy;
    SheetCursor cursor;
    int16_t insertMode = 0;    // one mode for every cell of the visit
    bool textChanged = false;  // the last edit changed the cell's text
    Key exitKey;

    // The storage column of the cursor's logical column.
    int storageColumn() const;
    std::string& cellText();
    float& cellValue();
};

enum class SheetStep { Stay, Leave };

// Commits the cell under the cursor; false when its text is a number the
// table cannot hold (the message has been shown, the text stays).
bool commitCell(SheetSession& session);

// Rows up to row are in use, edited or pasted.
void noteRowInUse(int row);

// Acts on the key that ended the edit of the current cell.
SheetStep actOnSheetKey(SheetSession& session);

// Writes the copy back and works off the owed calculation; false when the
// sheet must stay (too few rows, or a cancelled graph settings dialog).
bool leaveSheet(SheetSession& session);
