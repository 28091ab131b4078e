#pragma once
// The start-up options: one option string ("VELNA" or the command line)
// turned into settings, and the name of the file it leaves over.

#include <cstdint>
#include <string>

// Every setting an option can change, starting at the program's defaults.
struct StartOptions {
    int16_t legendCode = 232;
    int16_t titleCode = 12;
    int16_t sizeCode = 311;
    int16_t yNameDirection = 1;
    int16_t tickFrameCode = 31;
    int16_t boldMask = 0;
    int16_t printFlags = 1;
    int16_t colourScheme = 1;
    std::string dataDrive = "A:";
    std::string dataDir = "\\";
    int16_t listColumns = 3;
    int16_t listSortByDate = 0;
    int16_t fepAutoControl = -1;
    int16_t naturalLog = 0;
    bool skipTitle = false;
};

struct ParsedOptions {
    bool valid = true;     // false: an option letter the program does not know
    std::string fileText;  // what is left once the options are taken out, trimmed
};

// The text with its one-byte letters upper-cased; two-byte characters keep
// their bytes.
std::string upperOptionText(const std::string& text);

// Takes the options out of an upper-cased option string, one after the other,
// into options; later options override earlier ones.
ParsedOptions parseOptionString(const std::string& text, StartOptions& options);

// The numeric value of up to count characters starting at pos; a character
// that is not a digit ends the number.
int optionValue(const std::string& text, size_t pos, size_t count);
