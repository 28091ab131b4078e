#include <string>

#include "analysis/data_sheet_keys.h"
#include "analysis/data_sheet_session.h"
#include "analysis/data_sheet_sort.h"
#include "analysis/data_sheet_view.h"
#include "analysis/item_settings_dialog.h"
#include "analysis/sheet_clipboard.h"
#include "console/ask_key.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/mode_codes.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/screen_frame.h"

namespace {

SheetStep startNew(const SheetCommand& command) {
    clock_disable();
    std::string answer = "Y";
    if (app.unsavedChanges != 0) answer = AskKey(ASK_NEW_UNSAVED, app.colour(ColourRole::Message));
    if (isAnswer(answer, 'Y')) {
        app.nextMode = command.mode;
        app.currentMode = 0;
        app.unsavedChanges = 0;
        app.recalcFlags = 0;
        return SheetStep::Leave;
    }
    if (isAnswer(answer, 'S')) {
        app.nextMode = command.saveMode;
        return SheetStep::Leave;
    }
    ShowEditKeyBar();
    return SheetStep::Stay;
}

SheetStep escape() {
    if (!askEditorQuit(ASK_QUIT_UNSAVED)) return SheetStep::Stay;
    app.nextMode = ModeSaveQuit;
    return SheetStep::Leave;
}

void editFileName() {
    clock_disable();
    clearMessageLine();
    Key ignored;
    EditFileName(30, 1, static_cast<int16_t>(app.colour(ColourRole::FileName)), ignored);
    ShowEditKeyBar();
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

constexpr std::string_view PASTE_OVERWRITE_QUESTION = "入力済みのデータに上書きしますか (Y/N)?  N";
constexpr std::string_view NOTHING_TO_PASTE = "貼り付けるデータがありません ....";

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

}  // namespace

SheetStep actOnSheetKey(SheetSession& s) {
    const SheetCommand command = sheetCommandOf(s.exitKey);
    if (command.key == SheetKey::Other) return SheetStep::Stay;
    const bool accepted = commitCell(s);
    switch (command.key) {
        case SheetKey::FileName:
            editFileName();
            return SheetStep::Stay;
        case SheetKey::RollUp:  // acts even on a refused cell
            move(s, SheetMoveKey::RollUp);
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
        case SheetKey::Left:
            move(s, SheetMoveKey::Left);
            break;
        case SheetKey::Up:
            move(s, SheetMoveKey::Up);
            break;
        case SheetKey::Down:
            move(s, SheetMoveKey::Down);
            break;
        case SheetKey::Next:
            move(s, SheetMoveKey::Next);
            break;
        case SheetKey::RollDown:
            move(s, SheetMoveKey::RollDown);
            break;
        default:
            break;
    }
    return SheetStep::Stay;
}
