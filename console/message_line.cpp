#include "console/message_line.h"

#include <algorithm>

#include "console/fit_text.h"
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
