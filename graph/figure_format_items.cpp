#include "graph/figure_format_items.h"

#include <cmath>

#include "console/dialog_frame.h"
#include "platform/basic_number.h"

namespace {

constexpr int FORM_WIDTH = 54;

const std::array<FigureItemRule, FIGURE_FORMAT_ITEMS> RULES = {{
    {"表題位置  =[ ] (1;下部 2;上部)", 1, 2, 1},
    {"表題飾り  =[ ] (1;無し 2;下線 3;囲枠 4;影枠)", 1, 4, 1},
    {"横軸ｻｲｽﾞ  =[ ] (1;288  2;316  3;460ﾄﾞｯﾄ)", 1, 3, 1},
    {"縦軸ｻｲｽﾞ  =[ ] (1;288  2;316ﾄﾞｯﾄ)", 1, 2, 1},
    {"Ｙ軸名称  =[ ] (1;横書 2;縦書)", 1, 2, 1},
    {"目盛線    =[ ] (1;内側 2;外側 3;両内側 4;両外側)", 1, 4, 1},
    {"全体枠形  =[ ] (1;ロ型 2;L_型)", 1, 2, 1},
    {"全体枠太さ=[ ] (1;太線 2;細線)", 1, 2, 1},
    {"凡例飾り  =[ ] (1;無し 2;囲枠 3;影枠)", 1, 3, 1},
    {"太文字    =[  ](+1;表題 +2;軸名 +4;ｺﾒﾝﾄ +8;ﾃﾞｰﾀ名)", 0, 15, 2},
}};

int16_t digit(int code, int place) {
    return static_cast<int16_t>(code / place % 10);
}

int16_t& at(FigureFormatValues& values, FigureItem item) {
    return values[static_cast<size_t>(item)];
}

// A typed item is read as BASIC reads a number after leading blanks, so that
// "2." or "1E" count as the numbers they start with.
double leadingNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? 0.0 : scan_basic_number(text.substr(first)).value;
}

}  // namespace

const std::array<FigureItemRule, FIGURE_FORMAT_ITEMS>& figureItemRules() {
    return RULES;
}

FigureFormatValues figureFormatOf(const Document& d) {
    FigureFormatValues values{};
    at(values, FigureItem::TitlePosition) = digit(d.titleCode, 10);
    at(values, FigureItem::TitleDecoration) = digit(d.titleCode, 1);
    at(values, FigureItem::HorizontalSize) = digit(d.sizeCode, 100);
    at(values, FigureItem::VerticalSize) = digit(d.sizeCode, 10);
    at(values, FigureItem::YNameDirection) = d.yNameDirection;
    at(values, FigureItem::TickMarks) = digit(d.tickFrameCode, 10);
    at(values, FigureItem::FrameShape) = digit(d.tickFrameCode, 1);
    at(values, FigureItem::FrameWeight) = digit(d.sizeCode, 1);
    at(values, FigureItem::LegendDecoration) = digit(d.legendCode, 1);
    at(values, FigureItem::BoldTexts) = d.boldMask;
    return values;
}

bool applyFigureFormat(FigureFormatValues values, Document& d) {
    if (at(values, FigureItem::FrameShape) == 2 && at(values, FigureItem::TickMarks) >= 3) {
        at(values, FigureItem::TickMarks) = static_cast<int16_t>(at(values, FigureItem::TickMarks) - 2);
    }
    const std::array<int16_t, 6> before{d.titleCode,     d.yNameDirection, d.sizeCode,
                                        d.tickFrameCode, d.legendCode,     d.boldMask};
    d.titleCode = static_cast<int16_t>(at(values, FigureItem::TitlePosition) * 10 +
                                       at(values, FigureItem::TitleDecoration));
    d.yNameDirection = at(values, FigureItem::YNameDirection);
    d.sizeCode =
        static_cast<int16_t>(at(values, FigureItem::HorizontalSize) * 100 +
                             at(values, FigureItem::VerticalSize) * 10 + at(values, FigureItem::FrameWeight));
    d.tickFrameCode =
        static_cast<int16_t>(at(values, FigureItem::TickMarks) * 10 + at(values, FigureItem::FrameShape));
    d.legendCode = static_cast<int16_t>(d.legendCode / 10 * 10 + at(values, FigureItem::LegendDecoration));
    d.boldMask = at(values, FigureItem::BoldTexts);
    const std::array<int16_t, 6> after{d.titleCode,     d.yNameDirection, d.sizeCode,
                                       d.tickFrameCode, d.legendCode,     d.boldMask};
    return before != after;
}

int typedItemValue(std::string_view text) {
    const double value = std::nearbyint(leadingNumber(text));
    // Anything beyond the int range is out of every item's range anyway.
    if (!(std::fabs(value) < 1e9)) return value < 0 ? -1000000000 : 1000000000;
    return static_cast<int>(value);
}

bool itemValueAllowed(int item, int value) {
    if (item < 0 || item >= FIGURE_FORMAT_ITEMS) return false;
    const FigureItemRule& rule = RULES[static_cast<size_t>(item)];
    return value >= rule.lowest && value <= rule.highest;
}

std::vector<std::string> figureFormatBoxText() {
    std::vector<std::string> lines;
    lines.push_back(std::string(frame::TOP_LEFT) + repeatText(frame::HORIZONTAL, 8) + "  図の形式設定  " +
                    repeatText(frame::HORIZONTAL, 9) + std::string(frame::TOP_RIGHT));
    for (const FigureItemRule& rule : RULES)
        lines.push_back(framedText(frame::VERTICAL, rule.label, FORM_WIDTH));
    lines.push_back(std::string(frame::BOTTOM_LEFT) + repeatText(frame::HORIZONTAL, 6) +
                    " [f･1]実行  [ESC]ｷｬﾝｾﾙ  " + repeatText(frame::HORIZONTAL, 7) +
                    std::string(frame::BOTTOM_RIGHT));
    return lines;
}
