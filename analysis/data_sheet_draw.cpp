#include "analysis/data_sheet.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

namespace {

constexpr int GRID_COLOUR = 9;
constexpr int FIRST_DATA_LINE = 4;
constexpr int LAST_DATA_LINE = FIRST_DATA_LINE + SHEET_DATA_LINES - 1;
// The line under the data lines takes part in the scroll, so that the
// bottom data line is left free for the new row.
constexpr int SCROLL_BOTTOM_LINE = LAST_DATA_LINE + 1;

std::string rowNumberText(int row) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%3d", row);
    return text;
}

void drawDataLine(const SheetSession& session, int line) {
    const int row = session.cursor.topRow + line - SHEET_HEADING_LINE;
    console_print_at(line, 1, app.colour(ColourRole::Heading) + COLOUR_REVERSE, rowNumberText(row));
    for (int c = 0; c <= doc.seriesCount; ++c) {
        console_print_at(line, sheetColumn(c), app.colour(ColourRole::Text),
                         session.copy.texts[row][doc.columnOrder[c]]);
    }
}

}  // namespace

int sheetLine(int row, int topRow) {
    return row - topRow + SHEET_HEADING_LINE;
}

int sheetColumn(int logicalColumn) {
    return SHEET_CELL_WIDTH * logicalColumn + 4;
}

// One line under each data line and one between neighbouring cells.
void drawSheetGrid() {
    for (int i = 1; i <= SHEET_DATA_LINES; ++i) gfx_line(0, 16 * i + 47, 639, 16 * i + 47, GRID_COLOUR);
    for (int i = 1; i <= 7; ++i) gfx_line(88 * i + 23, 48, 88 * i + 23, 367, GRID_COLOUR);
}

void drawSheetHeading() {
    const int colour = app.colour(ColourRole::Heading) + COLOUR_REVERSE;
    console_print_at(SHEET_HEADING_LINE, 1, colour, "No." + std::string(CONSOLE_COLUMNS - 3, ' '));
    for (int c = 0; c <= doc.seriesCount; ++c) {
        console_print_at(SHEET_HEADING_LINE, sheetColumn(c), colour,
                         FitText(logicalName(c).view(), SHEET_CELL_WIDTH));
    }
}

void drawSheetDataLines(const SheetSession& session) {
    for (int line = FIRST_DATA_LINE; line <= LAST_DATA_LINE; ++line) drawDataLine(session, line);
}

void scrollSheetOneLine(const SheetSession& session) {
    console_text_window(FIRST_DATA_LINE, SCROLL_BOTTOM_LINE);
    console_locate(SCROLL_BOTTOM_LINE, 1);
    console_print("", true);
    // Only the scroll needs the window; the bars and messages address the
    // whole screen.
    console_text_window(-1, -1);
    drawDataLine(session, LAST_DATA_LINE);
}

void showSheetCursorMarks(const SheetSession& session, bool editing) {
    const int colour = editing ? app.colour(ColourRole::Text) + COLOUR_REVERSE
                               : app.colour(ColourRole::Heading) + COLOUR_REVERSE;
    const int c = session.cursor.col;
    console_print_at(sheetLine(session.cursor.row, session.cursor.topRow), 1, colour,
                     rowNumberText(session.cursor.row));
    console_print_at(SHEET_HEADING_LINE, sheetColumn(c), colour,
                     FitText(logicalName(c).view(), SHEET_CELL_WIDTH));
}

void printSheetCell(const SheetSession& session) {
    console_print_at(sheetLine(session.cursor.row, session.cursor.topRow), sheetColumn(session.cursor.col),
                     app.colour(ColourRole::Text),
                     session.copy.texts[session.cursor.row][session.storageColumn()]);
}

void clearUnusedSheetColumns() {
    if (doc.seriesCount >= MAX_SERIES) return;
    const std::string blanks(static_cast<std::size_t>(66 - SHEET_CELL_WIDTH * doc.seriesCount), ' ');
    for (int line = FIRST_DATA_LINE; line <= LAST_DATA_LINE; ++line) {
        console_print_at(line, SHEET_CELL_WIDTH * doc.seriesCount + 15, app.colour(ColourRole::Text), blanks);
    }
}
