#pragma once
// The two ways printing reaches the printer. A step that fails is recorded
// by the module's trap (errorFlag, errorCode) and printing goes on with the
// next step, so one failing write never leaves a half-sent job unclosed.

#include <string_view>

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

    // Ends the job now; a sink that fails on closing is trapped as well.
    void end();

private:
    bool open_ = true;
};
