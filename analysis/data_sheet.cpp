#include "analysis/data_sheet.h"

#include <string>

#include "analysis/data_sheet_cells.h"
#include "analysis/data_sheet_session.h"
#include "analysis/data_sheet_view.h"
#include "console/edit_field.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/fixed_text.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "shell/frame/screen_frame.h"

namespace {

void enterSheet(SheetSession& s) {
    console_text_window(-1, -1);
    console_clear(ClearKind::TextAndGraphics);
    drawSheetGrid();
    ShowTitleLine(app.currentMode, 1);
    drawSheetHeading();
    s.cursor = SheetCursor{};
    app.cancelled = 0;
    s.copy = makeSheetCopy(doc);
    drawSheetDataLines(s);
    ShowEditKeyBar();
}

void editCell(SheetSession& s) {
    showSheetCursorMarks(s, true);
    console_locate(sheetLine(s.cursor.row, s.cursor.topRow), sheetColumn(s.cursor.col));
    std::string& text = s.cellText();
    const std::string edited = withoutLeadingBlanks(EditField(text, SHEET_CELL_WIDTH, s.exitKey, 0,
                                                              s.insertMode, app.colour(ColourRole::Text),
                                                              app.colour(ColourRole::TitleLine), true));
    // Blanks around a number are no change to it.
    s.textChanged = edited != trimRight(text);
    if (s.textChanged) {
        app.unsavedChanges = -1;
        app.recalcFlags |= 7;
        noteRowInUse(s.cursor.row);
    }
    text = FitText(edited, SHEET_CELL_WIDTH);
}

// The sheet being edited, while one is.
SheetSession* g_openSheet = nullptr;

class OpenSheet {
public:
    explicit OpenSheet(SheetSession& session) : previous_(g_openSheet) { g_openSheet = &session; }
    ~OpenSheet() { g_openSheet = previous_; }
    OpenSheet(const OpenSheet&) = delete;
    OpenSheet& operator=(const OpenSheet&) = delete;

private:
    SheetSession* previous_;
};

}  // namespace

// A new row counts from its first edit on, so that a sort takes it in; the
// table grows with it, empty, so that rowCount never points past the table
// while the edits wait in the working copy.
void noteRowInUse(int row) {
    if (row <= doc.rowCount) return;
    doc.rowCount = static_cast<int16_t>(row);
    doc.dataTable.resize(static_cast<std::size_t>(row) + 1, TableRow{});
}

void writeBackOpenSheet() {
    if (g_openSheet != nullptr) writeBackSheet(g_openSheet->copy, doc);
}

void DataSheet(PrintSettings& printSettings, const SheetServices& services) {
    SheetSession session{printSettings, services};
    enterSheet(session);
    OpenSheet open(session);
    try {
        for (;;) {
            editCell(session);
            if (actOnSheetKey(session) == SheetStep::Leave && leaveSheet(session)) return;
        }
    } catch (const ProgramInterrupted&) {
        // The sheet edits a copy of the table; a run ended from outside
        // puts it back first, so the recovery copy holds what was typed.
        writeBackSheet(session.copy, doc);
        throw;
    }
}
