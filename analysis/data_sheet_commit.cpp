#include <string>

#include "analysis/data_sheet_cells.h"
#include "analysis/data_sheet_session.h"
#include "analysis/data_sheet_view.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "document/model/fixed_text.h"
#include "platform/clock.h"
#include "shell/frame/screen_frame.h"

namespace {
constexpr std::string_view RANGE_MESSAGE = "扱える数の範囲は ±1.175E-38～3.402E+38 です ....";
}

int SheetSession::storageColumn() const {
    return doc.columnOrder[cursor.col];
}

std::string& SheetSession::cellText() {
    return copy.texts[cursor.row][storageColumn()];
}

float& SheetSession::cellValue() {
    return copy.values[cursor.row][storageColumn()];
}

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
            trapError(DosError::Overflow);
            clock_disable();
            ShowError(RANGE_MESSAGE, app.colour(ColourRole::Message));
            ShowEditKeyBar();
        } else {
            value = typed.stored;
            text = sheetCellText(value);
        }
    }
    printSheetCell(session);
    return !errorRaised();
}
