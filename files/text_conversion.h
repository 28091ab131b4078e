#pragma once
// Turning a text file of numbers in columns into a data file of our own
// format: for loading it (readDataFile reads the result from a temporary
// file), or as a new data file in the data directory.

#include <cstdint>
#include <string>
#include <vector>

#include "document/model/fixed_text.h"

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
    std::string outputPath;  // DOS path of the file written
};

// Asks for the columns, the new name and the settings, and writes the data
// file: into currentPath for a new data file, into a temporary file for
// loading. The open document is not changed. On failure the user has been
// told why and errorFlag is set; when the dialog was left, cancelled is.
// The screen under the dialog is put back either way.
TextConversionResult convertTextFile(const TextConversionRun& run);

// The conversion as readDataFile asks for it: the path of the own-format
// file it wrote, with convertedFileName set to the new data file's name, or
// an empty path when nothing was converted.
std::string convertTextFileForLoading(const std::string& dosPath);

// The conversion as the dialog would carry it out were every first value
// accepted, without showing the dialog: for runs that have nobody to ask.
TextConversionResult convertTextFileWithDefaults(const TextConversionRun& run);
std::string convertTextFileForLoadingWithDefaults(const std::string& dosPath);

// Makes readDataFile hand every file that is no data file to the conversion.
void installTextConversion();
