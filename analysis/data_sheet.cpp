#include "analysis/data_sheet.h"

#include <string>

#include "analysis/calculation.h"
#include "analysis/item_settings_dialog.h"
#include "analysis/sheet_clipboard.h"
#include "console/ask_key.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "document/model/fixed_text.h"
#include "document/model/mode_codes.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/screen_frame.h"

namespace {

constexpr std::string_view PASTE_OVERWRITE_QUESTION = "入力済みのデータに上書きしますか (Y/N)?  N";
constexpr std::string_view NOTHING_TO_PASTE = "貼り付けるデータがありません ....";

enum class SheetStep { Stay, Leave };

// A new row counts from its first edit on, so that a sort takes it in; the
// table grows with it, empty, so that rowCount never points past the table
// while the edits wait in the working copy.
void noteRowInUse(int row) {
    if (row <= doc.rowCount) return;
    doc.rowCount = static_cast<int16_t>(row);
    doc.dataTable.resize(static_cast<std::size_t>(row) + 1, TableRow{});
}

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

// Commits the cell under the cursor; false when its text is a number the
// table cannot hold (the message has been shown, the text stays).
bool commitCell(SheetSession& session) {
    showSheetCursorMarks(session, false);
    clearError();
    std::string& text = session.cellText();
    float& value = session.cellValue();
    // A cell the cursor only passed keeps its full value: its text may be the
    // shortened form of a longer number.
    const bool untouched = !session.textChanged && text == sheetCellText(value);
    if (!untouched) {
        const TypedCell typed = typedCellValue(trimRight(text));
        if (typed.outOfRange) {
            // The cell keeps its previous value; the typed text stays shown
            // until the user corrects it.
            refuseOutOfRange();
        } else {
            value = typed.stored;
            text = sheetCellText(value);
        }
    }
    printSheetCell(session);
    return !errorRaised();
}

SheetStep startNew(const SheetCommand& command) {
    clock_disable();
    switch (askNewTable(command.mode, command.saveMode)) {
        case NewAnswer::New:
            app.currentMode = 0;
            app.unsavedChanges = 0;
            app.recalcFlags = 0;
            return SheetStep::Leave;
        case NewAnswer::SaveFirst:
            return SheetStep::Leave;
        case NewAnswer::Stay:
            break;
    }
    return SheetStep::Stay;
}

SheetStep escape() {
    if (!askEditorQuit(ASK_QUIT_UNSAVED)) return SheetStep::Stay;
    app.nextMode = ModeSaveQuit;
    return SheetStep::Leave;
}

void itemSettings(SheetSession& s) {
    clock_disable();
    const int16_t oldX = doc.columnOrder[0];
    ItemSettingsDialog();
    if (app.cancelled == 0) {
        app.unsavedChanges = -1;
        app.recalcFlags |= 7;
        if (doc.columnOrder[0] != oldX) app.recalcFlags = 15;
        clearUnusedSheetColumns();
        drawSheetHeading();
        drawSheetDataLines(s);
    }
    ShowEditKeyBar();
    s.cursor.col = 0;
}

void sort(SheetSession& s, SortMainKey mainKey) {
    clock_disable();
    ShowBusy("整  列  中", app.colour(ColourRole::Message));
    sortSheetRows(s.copy.values, doc.rowCount, doc.seriesCount, doc.columnOrder, mainKey);
    rebuildSheetTexts(s.copy, doc.rowCount);
    s.cursor = SheetCursor{};
    drawSheetDataLines(s);
    // The busy message would otherwise stay on the key bar's line.
    ShowEditKeyBar();
}

void print(SheetSession& s) {
    clock_disable();
    if (s.services.printDocument != nullptr) {
        // The listing is of what the sheet shows, not of the table as it was
        // when the sheet was opened.
        writeBackSheet(s.copy, doc);
        s.services.printDocument(s.printSettings);
    }
    ShowEditKeyBar();
}

// The clipboard's table goes in from the cursor's cell on, as if typed.
void paste(SheetSession& s) {
    clock_disable();
    const PastedTable table = s.services.readPastedTable != nullptr
                                  ? s.services.readPastedTable(clipboard_get_text())
                                  : PastedTable{};
    if (table.rows.empty() && table.header.empty()) {
        ShowError(NOTHING_TO_PASTE, app.colour(ColourRole::Message));
        ShowEditKeyBar();
        return;
    }
    const PastePlan plan = planPaste(table, s.copy, doc, s.cursor.row, s.cursor.col);
    if (plan.overwritten > 0) {
        const std::string answer = AskKey(PASTE_OVERWRITE_QUESTION, app.colour(ColourRole::Message));
        if (!isAnswer(answer, 'Y')) {
            ShowEditKeyBar();
            return;
        }
    }
    applyPaste(plan, s.copy, doc);
    if (!plan.cells.empty() || !plan.names.empty()) {
        app.unsavedChanges = -1;
        app.recalcFlags |= 7;
        noteRowInUse(plan.lastRow);
    }
    if (!plan.names.empty()) drawSheetHeading();
    drawSheetDataLines(s);
    const std::string report = pasteReport(plan);
    if (!report.empty()) ShowError(report, app.colour(ColourRole::Message));
    ShowEditKeyBar();
}

void copySheet(const SheetSession& s) {
    if (!clipboard_set_text(sheetClipboardText(s.copy, doc))) beep();
}

void move(SheetSession& s, SheetMoveKey key) {
    const SheetMove moved = moveSheetCursor(s.cursor, key, doc.seriesCount, doc.maxRows);
    if (moved.beep) beep();
    s.cursor = moved.cursor;
    if (moved.redraw == SheetRedraw::DataLines) drawSheetDataLines(s);
    if (moved.redraw == SheetRedraw::ScrollOne) scrollSheetOneLine(s);
}

// Acts on the key that ended the edit of the current cell.
SheetStep actOnSheetKey(SheetSession& s) {
    const SheetCommand command = sheetCommandOf(s.exitKey);
    if (command.key == SheetKey::Other) return SheetStep::Stay;
    const bool accepted = commitCell(s);
    switch (command.key) {
        case SheetKey::FileName:
            editTitleFileName();
            return SheetStep::Stay;
        case SheetKey::Move:
            // Roll up moves even from a refused cell.
            if (accepted || command.move == SheetMoveKey::RollUp) move(s, command.move);
            return SheetStep::Stay;
        case SheetKey::Escape:
            return escape();
        default:
            break;
    }
    if (!accepted) return SheetStep::Stay;
    switch (command.key) {
        case SheetKey::New:
            return startNew(command);
        case SheetKey::Items:
            itemSettings(s);
            return SheetStep::Stay;
        case SheetKey::LeaveFor:
            clock_disable();
            app.nextMode = command.mode;
            return SheetStep::Leave;
        case SheetKey::SortByX:
            sort(s, SortMainKey::X);
            return SheetStep::Stay;
        case SheetKey::SortByY1:
            sort(s, SortMainKey::Y1);
            return SheetStep::Stay;
        case SheetKey::Print:
            print(s);
            return SheetStep::Stay;
        case SheetKey::Paste:
            paste(s);
            return SheetStep::Stay;
        case SheetKey::Copy:
            copySheet(s);
            return SheetStep::Stay;
        default:
            return SheetStep::Stay;
    }
}

// The calculation needs two rows with an X and a Y. Without them only a
// load may go on, since the loaded file replaces the table anyway.
bool workOffCalculation() {
    if (app.recalcFlags == 0) return true;
    const int usable = usableRowCount(doc);
    doc.pointCount[0] = static_cast<int16_t>(usable);
    if (usable >= 2) {
        runCalculation();
        return true;
    }
    if (app.nextMode == ModeLoad || app.nextMode == ModeLoadDraw) {
        app.unsavedChanges = 0;
        return true;
    }
    ShowError("データ 数 不 足 ....", app.colour(ColourRole::Message));
    ShowEditKeyBar();
    app.cancelled = -1;
    return false;
}

// Writes the copy back and works off the owed calculation; false when the
// sheet must stay (too few rows, or a cancelled graph settings dialog).
bool leaveSheet(SheetSession& s) {
    writeBackSheet(s.copy, doc);
    app.cancelled = 0;
    if (!workOffCalculation()) return false;
    if (app.nextMode != ModeGraphSettings) return true;
    return acceptGraphSettings(s.services);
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

int SheetSession::storageColumn() const {
    return doc.columnOrder[cursor.col];
}

std::string& SheetSession::cellText() {
    return copy.texts[cursor.row][storageColumn()];
}

float& SheetSession::cellValue() {
    return copy.values[cursor.row][storageColumn()];
}

NewAnswer askNewTable(int16_t mode, int16_t saveMode) {
    std::string answer = "Y";
    if (app.unsavedChanges != 0) answer = AskKey(ASK_NEW_UNSAVED, app.colour(ColourRole::Message));
    if (isAnswer(answer, 'Y')) {
        app.nextMode = mode;
        return NewAnswer::New;
    }
    if (isAnswer(answer, 'S')) {
        app.nextMode = saveMode;
        return NewAnswer::SaveFirst;
    }
    ShowEditKeyBar();
    return NewAnswer::Stay;
}

void editTitleFileName() {
    clock_disable();
    clearMessageLine();
    Key ignored;
    EditFileName(30, 1, app.colour(ColourRole::FileName), ignored);
    ShowEditKeyBar();
}

bool acceptGraphSettings(const SheetServices& services) {
    if (services.graphSettingsDialog != nullptr) {
        services.graphSettingsDialog();
    } else {
        app.cancelled = -1;
    }
    if (app.cancelled == 0) {
        app.nextMode = ModeDraw;
        return true;
    }
    ShowEditKeyBar();
    return false;
}

void refuseOutOfRange() {
    trapError(DosError::Overflow);
    clock_disable();
    ShowError("扱える数の範囲は ±1.175E-38～3.402E+38 です ....", app.colour(ColourRole::Message));
    ShowEditKeyBar();
}

void runCalculation() {
    ShowBusy("計  算  中", app.colour(ColourRole::Busy));
    calculateOwed(doc, app);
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
