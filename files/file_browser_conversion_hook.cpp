#include "files/file_browser_conversion_hook.h"

#include "console/show_error.h"
#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"

// TEMPORARY: the text conversion is not part of the program yet. Until it
// is, a text file is refused as unreadable, exactly as loading it is.
void convertTextFileIntoList(const text12&, ListView&) {
    clearError();
    trapError(DosError::TypeMismatch);
    ShowError(NOT_A_DATA_FILE_MESSAGE, app.colourAttr[5]);
}
