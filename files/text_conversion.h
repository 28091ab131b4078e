#pragma once
// Turning a text file of numbers in columns into a data file of our own
// format: for loading it (readDataFile reads the result from a temporary
// file), or as a new data file in the data directory.

#include <cstdint>
#include <string>
#include <vector>

#include "document/model/document.h"
#include "document/model/fixed_text.h"
#include "files/text_conversion_table.h"

inline constexpr int16_t CONVERT_FOR_LOADING = 0;
inline constexpr int16_t CONVERT_TO_NEW_FILE = -1;

struct TextConversionRun {
    int16_t mode = CONVERT_FOR_LOADING;
    std::string textPath;  // DOS path of the text file
    std::string textName;  // its name, as the list or the disk gives it
    // New data file mode: the names the file list shows, none of which the
    // new file may take.
    std::vector<text12> listedNames;
};

struct TextConversionResult {
    bool converted = false;
    text12 newFileName;      // "DEMO    .QD3", as the list shows it
    std::string outputPath;  // DOS path of the new data file written
    Document document;       // what the conversion gives, for loading
    ConversionCounts counts;
};

// Asks for the columns, the new name and the settings, and converts: into a
// new data file in currentPath, or, for loading, into result.document. The
// open document is not changed. Afterwards one message tells what became of
// text that was no number and of the lines left out. On failure the user
// has been told why and errorFlag is set; when the dialog was left,
// cancelled is. The screen under the dialog is put back either way.
TextConversionResult convertTextFile(const TextConversionRun& run);

// The conversion as readDataFile asks for it: loaded becomes the converted
// document, with convertedFileName set to the new data file's name; false
// when nothing was converted.
bool convertTextFileForLoading(const std::string& dosPath, Document& loaded);

// The text file at dosPath converted with the dialog's first values and no
// question or message, for runs that have nobody to ask; open lends what a
// conversion keeps of the open document.
TextImport importTextFileWithDefaults(const std::string& dosPath, const Document& open);

// readDataFile's conversion for runs that have nobody to ask: the dialog's
// first values, no question and no message; a failure only sets errorFlag
// and errorCode.
bool convertTextFileForLoadingWithDefaults(const std::string& dosPath, Document& loaded);

// Makes readDataFile hand every file that is no data file to the conversion.
void installTextConversion();
