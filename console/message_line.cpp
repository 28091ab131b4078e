#include "console/message_line.h"

#include <algorithm>
#include <string>

#include "console/sjis_text.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/text_screen.h"

int messageStartColumn(int length_bytes) {
    // Twice the start column is 80 - length; an odd value is a half.
    const int twice = 2 * (CONSOLE_COLUMNS / 2) - length_bytes;
    int column = twice / 2;
    if (twice % 2 != 0) {
        const int below = twice < 0 ? column - 1 : column;
        column = (below % 2 == 0) ? below : below + 1;
    }
    return std::max(column, 1);
}

std::string centredMessageLine(std::string_view text) {
    const int start = messageStartColumn(static_cast<int>(text.size()));
    std::string line(static_cast<size_t>(start - 1), ' ');
    line.append(text);
    return FitText(line, CONSOLE_COLUMNS);
}

void clearMessageLine(int colour) {
    console_print_at(MESSAGE_LINE_ROW, 1, colour, std::string(CONSOLE_COLUMNS, ' '));
}

void ShowBusy(std::string_view message, int16_t colour) {
    console_locate(MESSAGE_LINE_ROW, 1, 0);
    console_color(colour + COLOUR_BLINK);
    console_print(centredMessageLine("---  " + std::string(message) + "  ---"));
}

namespace {
constexpr int ERROR_SHOWN_SECONDS = 2;

// The printer device of the machine was missing when the start sequence
// could not be sent; on the host that is a printer that cannot be opened.
constexpr std::string_view PRINTER_NOT_OPENED_MESSAGE = "｢PRINT.SYS｣が登録されていません ....";
// The printer was reached but refused or lost part of the job: a printer
// command that failed or ended early, a full disk, a device error.
constexpr std::string_view PRINT_FAILED_MESSAGE = "プリンタに出力できませんでした ....";
// Everything was handed over, but the printer command was still running
// when the wait for it ended.
constexpr std::string_view PRINT_UNFINISHED_MESSAGE = "印刷の終了を確認できませんでした ....";
// A job printed to a file of the start directory, named between these.
constexpr std::string_view PRINTED_TO_FILE_MESSAGE_HEAD = "印刷結果をファイル ";
constexpr std::string_view PRINTED_TO_FILE_MESSAGE_TAIL = " に保存しました ....";
}  // namespace

void ShowError(std::string_view message, int16_t colour) {
    console_locate(MESSAGE_LINE_ROW, 1, 0);
    console_color(colour + COLOUR_REVERSE);
    console_print(centredMessageLine(message));
    beep();
    beep();
    sleep_seconds(ERROR_SHOWN_SECONDS);
    key_poll();
    clearMessageLine(0);
}

void ShowPrintOutcome(PrintOutcome outcome, int16_t colour) {
    switch (outcome) {
        case PrintOutcome::NotOpened:
            ShowError(PRINTER_NOT_OPENED_MESSAGE, colour);
            break;
        case PrintOutcome::Failed:
            ShowError(PRINT_FAILED_MESSAGE, colour);
            break;
        case PrintOutcome::Unfinished:
            ShowError(PRINT_UNFINISHED_MESSAGE, colour);
            break;
        case PrintOutcome::Printed:
            // With no printer set the job became a file; the user needs its
            // name to find it.
            if (!printer_job_files().empty())
                ShowError(std::string(PRINTED_TO_FILE_MESSAGE_HEAD) + printer_job_files().front() +
                              std::string(PRINTED_TO_FILE_MESSAGE_TAIL),
                          colour);
            break;
        case PrintOutcome::Stopped:
            break;
    }
}
