#pragma once
// The one printing procedure: it starts the selected printer and prints what
// the current screen is about, the listing of the data sheet, the results or
// the estimates, or the hard copy of the graph.
//
// Below it, what every print sends and how it reaches the printer: the
// command sets of the three printers the program drives, picked by the
// printer number of printFlags and never kept between prints, and the
// channel every print writes through. A step that fails is recorded by the
// module's trap (errorFlag, errorCode) and printing goes on with the next
// step, so one failing write never leaves a half-sent job unclosed; once the
// printer has refused a write, the rest of the job is dropped.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/print_outcome.h"

struct PrintSettings;

// Shows the busy message while it prints and while it waits for the printer
// to finish, and a message on line 25 when the printer cannot be started or
// the job did not reach it; sets cancelled when ESC stopped a picture.
void PrintDocument(const PrintSettings& printSettings);

enum class Printer : int16_t { PcPr201 = 1, EscP = 2, Lips = 3 };

inline constexpr int PRINT_SIZE_COUNT = 3;

struct PrinterCommandSet {
    std::string_view start;
    std::string_view end;
    // By figure size index: normal, first and second reduction.
    std::array<std::string_view, PRINT_SIZE_COUNT> size;
    std::array<int, PRINT_SIZE_COUNT> lineWidth_chars;
};

// Bits 0-1 of printFlags; a word without a printer (0) counts as the
// PC-PR201, the printer the program starts with.
Printer printerOf(int16_t printFlags);
// Bits 2-3 of printFlags, held to the three sizes there are.
int sizeIndexOf(int16_t printFlags);

const PrinterCommandSet& printerCommandSet(Printer printer);

void printRaw(std::string_view bytes);
// text preceded by column - 1 blanks and ended by CR LF.
void printLine(std::string_view text, int column = 1);

// One print job from its start to its end. The job is ended however the
// print is left, also when a scripted run ends in the middle of it.
class PrintJob {
public:
    PrintJob();
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Ends the job now, waiting for a printer command to finish; a job that
    // did not reach the printer is trapped as well. Ending it again says
    // Printed.
    PrintOutcome end();

private:
    bool open_ = true;
};
