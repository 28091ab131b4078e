#include "print/print_settings_dialog_rules.h"

#include <algorithm>

#include "console/dialog_frame.h"
#include "console/sjis_text.h"

namespace {

constexpr int16_t PRINTER_MASK = 3;
constexpr int16_t SIZE_MASK = 12;
constexpr int16_t SIZE_UNIT = 4;
// The flag bits of fields 3 to 6.
constexpr std::array<int16_t, 4> SWITCH_BITS{16, 32, 64, 128};

struct PrinterSizes {
    char printer;
    std::string_view digits;
    std::string_view optionText;
};

constexpr std::array<PrinterSizes, 3> PRINTER_SIZES{{
    {PC_PR201, "01", " 0;通常    1;1/2縮小"},
    {ESC_P, "1", "(0; -- )   1;1/2縮小"},
    {LIPS, "012", " 0;通常    1;2/3縮小    2;1/3縮小"},
}};

const PrinterSizes* sizesOf(char printer) {
    for (const PrinterSizes& sizes : PRINTER_SIZES) {
        if (sizes.printer == printer) return &sizes;
    }
    return nullptr;
}

size_t widestOptionText() {
    size_t widest = 0;
    for (const PrinterSizes& sizes : PRINTER_SIZES) widest = std::max(widest, sizes.optionText.size());
    return widest;
}

char digitChar(int value) {
    return static_cast<char>('0' + value);
}

int digitValue(char digit) {
    return digit - '0';
}

std::string line(std::string_view text) {
    return framedText(frame::VERTICAL, text, PRINT_DIALOG_WIDTH);
}

// corner, rule, text, rule, corner with the text in the middle of the line.
std::string ruledLine(std::string_view left, std::string_view text, std::string_view right) {
    const int rule_cols = PRINT_DIALOG_WIDTH - static_cast<int>(left.size() + right.size() + text.size());
    const int rule_bytes = static_cast<int>(frame::HORIZONTAL.size());
    const int left_pieces = rule_cols / 2 / rule_bytes;
    const int left_cols = left_pieces * rule_bytes;
    return frameRow(left, frame::HORIZONTAL, "", static_cast<int>(left.size()) + left_cols) +
           std::string(text) +
           frameRow("", frame::HORIZONTAL, right, rule_cols - left_cols + static_cast<int>(right.size()));
}

}  // namespace

PrintChoices printChoicesOf(int16_t printFlags) {
    PrintChoices choices;
    choices.digit(PRINTER_FIELD) = digitChar(printFlags & PRINTER_MASK);
    choices.digit(SIZE_FIELD) = digitChar((printFlags & SIZE_MASK) / SIZE_UNIT);
    for (size_t i = 0; i < SWITCH_BITS.size(); ++i) {
        choices.digits[i + 2] = (printFlags & SWITCH_BITS[i]) != 0 ? '1' : '0';
    }
    return choices;
}

int16_t printFlagsOf(const PrintChoices& choices) {
    int flags = digitValue(choices.digit(PRINTER_FIELD)) + SIZE_UNIT * digitValue(choices.digit(SIZE_FIELD));
    for (size_t i = 0; i < SWITCH_BITS.size(); ++i)
        flags += SWITCH_BITS[i] * digitValue(choices.digits[i + 2]);
    return static_cast<int16_t>(flags);
}

std::string_view allowedDigits(const PrintChoices& choices, int field) {
    if (field == PRINTER_FIELD) return "123";
    if (field == SIZE_FIELD) {
        const PrinterSizes* sizes = sizesOf(choices.digit(PRINTER_FIELD));
        return sizes != nullptr ? sizes->digits : std::string_view{};
    }
    return "01";
}

std::string sizeOptionText(char printer) {
    const PrinterSizes* sizes = sizesOf(printer);
    return FitText(sizes != nullptr ? sizes->optionText : std::string_view{},
                   static_cast<int>(widestOptionText()));
}

DigitTyped typeDigit(PrintChoices& choices, int field, char digit) {
    if (allowedDigits(choices, field).find(digit) == std::string_view::npos) return DigitTyped::Refused;
    choices.digit(field) = digit;
    if (field != PRINTER_FIELD) return DigitTyped::Taken;
    if (allowedDigits(choices, SIZE_FIELD).find(choices.digit(SIZE_FIELD)) != std::string_view::npos) {
        return DigitTyped::Taken;
    }
    choices.digit(SIZE_FIELD) = digit == ESC_P ? '1' : '0';
    return DigitTyped::SizeChanged;
}

std::vector<std::string> printSettingsBoxText() {
    std::vector<std::string> lines;
    lines.push_back(ruledLine(frame::TOP_LEFT, " 印刷条件設定 ", frame::TOP_RIGHT));
    lines.push_back(line(" プリンター=[ ]    1;PC-PR 　2;ESC/P  3;LIPS"));
    lines.push_back(line(" 図印刷ｻｲｽﾞ=[ ]"));
    lines.push_back(line(" ﾌｧｲﾙ名印字=[ ]　　0;しない　1;する"));
    lines.push_back(line(" 日付け印字=[ ]    0;しない　1;する"));
    lines.push_back(line(" 回帰式印字=[ ]    0;しない　1;する"));
    lines.push_back(line(" ｺﾒﾝﾄ印字  =[ ]    0;しない　1;する"));
    lines.push_back(line(" ファイル名=[        .QD3]"));
    lines.push_back(line(" コメント"));
    for (int i = 0; i < PRINT_COMMENT_LINES; ++i) lines.push_back(line(" ["));
    lines.push_back(
        ruledLine(frame::BOTTOM_LEFT, "  [f･1]実行  [f･5]中止  [ESC]ｷｬﾝｾﾙ  ", frame::BOTTOM_RIGHT));
    return lines;
}
