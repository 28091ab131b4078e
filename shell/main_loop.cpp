#include "shell/main_loop.h"

#include <array>

#include "analysis/data_sheet.h"
#include "analysis/estimate_screen.h"
#include "analysis/results_screen.h"
#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/mode_codes.h"
#include "files/clipboard_table.h"
#include "files/file_browser.h"
#include "files/save_screen.h"
#include "graph/graph_settings_dialog.h"
#include "graph/plot_graph.h"
#include "print/print_document.h"
#include "print/print_settings_dialog.h"
#include "shell/frame/command_bar.h"
#include "shell/start_up.h"

void MainLoop() {
    // Owned here for the whole run and lent to the screens that print.
    PrintSettings printSettings;
    doc.maxRows = MAX_ROWS;
    app.nextMode = StartUp(printSettings);
    resizeTable(0);
    for (;;) {
        const ModeEntry* entry = findMode(app.nextMode);
        // No screen stores another code; should one slip through, the bar
        // takes over instead of the loop spinning where no key is read.
        if (entry == nullptr) {
            app.nextMode = CommandBar();
            continue;
        }
        entry->run(printSettings);
    }
}

namespace {

// The sheet and the estimate screen open the graph settings and print, which
// live in the layers above them.
const SheetServices SHEET_SERVICES{&GraphSettingsDialog, &PrintDocument, &readPastedTable};

void runInitialMenu(PrintSettings&) {
    app.nextMode = InitialMenu();
}

// A new input starts a new document and opens the sheet on it.
void runNew(PrintSettings& printSettings) {
    app.currentMode = ModeNew;
    newDocument(false);
    DataSheet(printSettings, SHEET_SERVICES);
}

// While the data is cleared the mode reads 11, so that the clearing knows to
// keep the settings; the data sheet then runs as a new input.
void runNewKeep(PrintSettings& printSettings) {
    app.currentMode = ModeNewKeep;
    newDocument(true);
    app.currentMode = ModeNew;
    DataSheet(printSettings, SHEET_SERVICES);
}

// The command bar runs over the finished graph.
void runDraw(PrintSettings&) {
    PlotGraph();
    app.nextMode = CommandBar();
}

void runReadStartFile(PrintSettings&) {
    readStartFile();
}

void runUpdate(PrintSettings& printSettings) {
    app.currentMode = ModeUpdate;
    DataSheet(printSettings, SHEET_SERVICES);
}

// Loading, and loading to draw at once: the browser tells them apart by the
// mode it was asked for.
void runLoad(PrintSettings&) {
    runFileBrowser();
}

void runEstimates(PrintSettings& printSettings) {
    EstimateScreen(printSettings, SHEET_SERVICES);
}

// The print command prints what the active screen is about and goes back to
// the bar over it; over the graph the print settings come first and may
// call the print off.
void runPrint(PrintSettings& printSettings) {
    if (app.currentMode == ModeGraphSettings) {
        PrintSettingsDialog(printSettings);
    } else {
        app.cancelled = 0;
    }
    if (app.cancelled == 0) PrintDocument(printSettings);
    app.nextMode = CommandBar();
}

// On the results screen the same command switches the logarithms.
void runResults(PrintSettings&) {
    if (app.currentMode == ModeResults) app.naturalLog = static_cast<int16_t>(~app.naturalLog);
    ResultsScreen();
}

// The graph is drawn from the settings only when the dialog was left to draw.
void runGraphSettings(PrintSettings&) {
    GraphSettingsDialog();
    app.nextMode = app.cancelled == 0 ? ModeDraw : CommandBar();
}

// Every save request opens the same screen, which tells them apart by the
// request still in nextMode.
void runSave(PrintSettings&) {
    runSaveScreen();
}

const std::array<ModeEntry, 16> MODE_TABLE = {{
    {ModeInitialMenu, &runInitialMenu},
    {ModeNew, &runNew},
    {ModeUpdate, &runUpdate},
    {ModeResults, &runResults},
    {ModeEstimates, &runEstimates},
    {ModeGraphSettings, &runGraphSettings},
    {ModeLoad, &runLoad},
    {ModeSave, &runSave},
    {ModePrint, &runPrint},
    {ModeNewKeep, &runNewKeep},
    {ModeDraw, &runDraw},
    {ModeLoadDraw, &runLoad},
    {ModeSaveQuit, &runSave},
    {ModeReadStartFile, &runReadStartFile},
    {ModeSaveThenNew, &runSave},
    {ModeSaveThenNewKeep, &runSave},
}};

}  // namespace

const ModeEntry* findMode(int16_t code) {
    for (const ModeEntry& entry : MODE_TABLE) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}
