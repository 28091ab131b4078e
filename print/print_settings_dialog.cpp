#include "print/print_settings_dialog.h"

#include <string>

#include "console/dialog_frame.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/print_settings.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "print/print_settings_dialog_form.h"

namespace {

// The graph's own colours and the trial curve's entry, dimmed behind the form.
constexpr int FIRST_GRAPH_ENTRY = 9;
constexpr int LAST_GRAPH_ENTRY = 14;
constexpr int TRIAL_CURVE_ENTRY = 4;
constexpr int TRIAL_CURVE_GRB = 0xF00;
constexpr int SCHEME_FIRST_ENTRY = 7;  // paletteValues[i] belongs to entry 7 + i
constexpr int CLEAR_COLUMNS = 75;      // the form and its shadow column
constexpr size_t BASE_NAME_BYTES = 8;

void clearRow(int row, int column, int count, int colour) {
    console_locate(row, column, 0);
    console_color(colour);
    console_print(std::string(static_cast<size_t>(count), ' '));
}

void dimGraph() {
    for (int entry = FIRST_GRAPH_ENTRY; entry <= LAST_GRAPH_ENTRY; ++entry)
        gfx_palette(entry, app.paletteValues[0]);
    gfx_palette(TRIAL_CURVE_ENTRY, app.paletteValues[0]);
}

void restoreGraphColours() {
    for (int entry = FIRST_GRAPH_ENTRY; entry <= LAST_GRAPH_ENTRY; ++entry) {
        gfx_palette(entry, app.paletteValues[static_cast<size_t>(entry - SCHEME_FIRST_ENTRY)]);
    }
    gfx_palette(TRIAL_CURVE_ENTRY, TRIAL_CURVE_GRB);
}

void drawForm(const PrintForm& form) {
    SavedRegion saved(PRINT_DIALOG_LINES, PRINT_DIALOG_WIDTH);
    OpenDialogBox(PRINT_DIALOG_TOP, PRINT_DIALOG_LEFT, PRINT_DIALOG_LINES, PRINT_DIALOG_WIDTH,
                  printSettingsBoxText(), saved);
    for (int field = 1; field <= PRINT_DIGIT_FIELDS; ++field) showDigit(form, field);
    console_color(printFieldColour());
    for (int i = 0; i < PRINT_COMMENT_LINES; ++i) {
        console_locate(FIRST_COMMENT_ROW + i, COMMENT_COL);
        console_print(form.comments[static_cast<size_t>(i)].view());
    }
    showSizeOptions(form);
    console_print_at(FILE_NAME_ROW, FIELD_COL, printFieldColour(),
                     app.fileName.view().substr(0, BASE_NAME_BYTES));
}

void runFields(PrintForm& form) {
    while (form.outcome == FormOutcome::Editing) {
        if (form.row <= LAST_DIGIT_ROW) {
            digitField(form);
        } else if (form.row == FILE_NAME_ROW) {
            fileNameField(form);
        } else {
            commentField(form);
        }
    }
}

void storeForm(const PrintForm& form, PrintSettings& printSettings) {
    printSettings.printFlags = printFlagsOf(form.choices);
    for (size_t i = 0; i < form.comments.size(); ++i) {
        if (form.comments[i] == doc.printComments[i]) continue;
        doc.printComments[i] = form.comments[i];
        markChanged();
    }
}

}  // namespace

void PrintSettingsDialog(PrintSettings& printSettings) {
    console_locate(KEEP, KEEP, 0);
    clearMessageLine();
    app.cancelled = 0;
    const text12 fileNameOnEntry = app.fileName;
    PrintForm form;
    form.choices = printChoicesOf(printSettings.printFlags);
    form.comments = doc.printComments;
    dimGraph();
    drawForm(form);
    runFields(form);

    for (int row = PRINT_DIALOG_TOP; row <= MESSAGE_LINE_ROW; ++row)
        clearRow(row, PRINT_DIALOG_LEFT, CLEAR_COLUMNS, 0);
    if (form.outcome == FormOutcome::Discard) {
        app.fileName = fileNameOnEntry;
    } else {
        storeForm(form, printSettings);
    }
    // After f･1 the graph stays dimmed; printing puts its colours back once
    // the hard copy is made.
    if (form.outcome != FormOutcome::Print) {
        app.cancelled = -1;
        restoreGraphColours();
    }
}
