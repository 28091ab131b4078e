#include "console/ask_key.h"

#include <algorithm>

#include "console/message_line.h"
#include "console/sjis_text.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

// Half-width katakana that the letter keys give in kana mode.
char kanaOfLetter(char letter) {
    switch (letter) {
        case 'Y':
            return static_cast<char>(0xDD);  // ﾝ
        case 'N':
            return static_cast<char>(0xD0);  // ﾐ
        case 'S':
            return static_cast<char>(0xC4);  // ﾄ
        case 'Q':
            return static_cast<char>(0xC0);  // ﾀ
        case 'R':
            return static_cast<char>(0xBD);  // ｽ
        default:
            return '\0';
    }
}

int lastCharColumn(std::string_view prompt) {
    const int start = messageStartColumn(static_cast<int>(prompt.size()));
    if (prompt.empty()) return start;
    const size_t last = sjisCharStart(prompt, prompt.size() - 1);
    return std::min(start + static_cast<int>(last), CONSOLE_COLUMNS);
}

}  // namespace

std::string AskKey(std::string_view prompt, int16_t colour) {
    console_print_at(MESSAGE_LINE_ROW, 1, colour + COLOUR_REVERSE, centredMessageLine(prompt));
    console_locate(MESSAGE_LINE_ROW, lastCharColumn(prompt), 1, 0, 15);
    beep();
    const std::string answer = sjisUpperCase(key_wait());
    clearMessageLine();
    return answer;
}

bool isAnswer(std::string_view answer, char letter) {
    if (answer.size() != 1) return false;
    const char kana = kanaOfLetter(letter);
    return answer[0] == letter || (kana != '\0' && answer[0] == kana);
}
