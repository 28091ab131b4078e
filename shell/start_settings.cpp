#include "shell/start_settings.h"

#include "document/model/app_state.h"
#include "document/model/document.h"

void applyStartOptions(const StartOptions& options, PrintSettings& printSettings) {
    doc.legendCode = options.legendCode;
    doc.titleCode = options.titleCode;
    doc.sizeCode = options.sizeCode;
    doc.yNameDirection = options.yNameDirection;
    doc.tickFrameCode = options.tickFrameCode;
    doc.boldMask = options.boldMask;
    printSettings.printFlags = options.printFlags;
    app.colourScheme = options.colourScheme;
    app.dataDrive = options.dataDrive;
    app.dataDir = options.dataDir;
    app.listColumns = options.listColumns;
    app.listSortByDate = options.listSortByDate;
    app.fepAutoControl = options.fepAutoControl;
    app.naturalLog = options.naturalLog;
}

void setStartDefaults(PrintSettings& printSettings) {
    printSettings = PrintSettings{};
    applyStartOptions(StartOptions{}, printSettings);
    app.fileMask = "*.*";
    app.startFileName.clear();
}
