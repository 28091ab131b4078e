#include "document/read_start_file.h"

#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"

void readStartFile() {
    // Start-up has made fileName from the name on the command line.
    app.convertedFileName = app.fileName.str();
    app.nextMode = readDataFile(app.startFileName) ? ModeUpdate : ModeNew;
}
