#include "graph/graph_settings_dialog_draw.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "console/dialog_frame.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/number_text.h"
#include "platform/text_screen.h"

namespace {

constexpr int INNER_LEFT = FORM_LEFT + 2;  // first column inside the frame
constexpr int INNER_WIDTH = FORM_WIDTH - 4;
constexpr int NARROW_PLOT = 3;

constexpr std::string_view CAPTION = "  作図条件設定  ";
constexpr std::string_view KEY_GUIDE = " [f･1]実行  [f･5]中止  [ESC]ｷｬﾝｾﾙ  / [f･2]設定２ ";
constexpr std::array<std::string_view, GRAPH_TEXTS> TEXT_LABELS = {"表  題", "横  軸", "左縦軸", "右縦軸"};
constexpr std::array<std::string_view, 2> COMMENT_LABELS = {"ｺﾒﾝﾄ１", "ｺﾒﾝﾄ２"};
constexpr std::array<std::string_view, 2> LEGEND_LABELS = {"凡例内容", "凡例位置"};
constexpr std::string_view SERIES_HEADING = "データ名    ﾏｰｸ 式 線 幅 端 軸";
constexpr std::string_view AXIS_HEADING = "横 軸    左縦軸    右縦軸";
constexpr std::array<std::string_view, 6> AXIS_LABELS = {"軸  種", "開始値", "終了値",
                                                         "間隔_1", "間隔_2", "格子線"};

constexpr std::string_view TEXT_HELP = "文字入力 :上附文字は[^]、下附文字は[_]を前後に付ける";
constexpr std::string_view LEGEND_CONTENT_HELP = "凡例内容 : 1=無し、 2=線とﾏｰｸの説明、3=2+ｺﾒﾝﾄ文、4=ｺﾒﾝﾄ文";
constexpr std::string_view LEGEND_POSITION_HELP = "凡例位置 : 1=左上、2=右上、3=右下、4=左下、5=右外";
constexpr std::string_view LEGEND_POSITION_NARROW_HELP = "凡例位置 : 1=左上、2=右上、3=右下、4=左下";
constexpr std::array<std::string_view, SERIES_ITEMS> ITEM_HELP = {
    "1=○ 2=● 3=◇ 4=◆ 5=△ 6=▲ 7=□ 8=■ 9=▽ A=▼ B=× C=・ D=無印",
    "式 : 1=一次  2=指数  3=対数  4=べき乗  5=二次  6=折線  7=線無し",
    "線 : 1=実線  2=破線  3=一点鎖線  4=点線  5=二点鎖線",
    "幅 : 1=細線  2=中線  3=太線",
    "端（描線範囲）: 1=L_L 2=D_L 3=L_D  4=D_D (L;Y軸 D;ﾃﾞｰﾀ)",
    "軸 : 1=左Y軸  2=右Y軸",
};
constexpr std::string_view MARKER_HELP2 =
    "E    F    G    H    I    J    K    L    M    N    O    P   (←Ｉ付)";
constexpr std::string_view LINE_KIND_HELP2 = "A,B,C･･,Z,?=自在曲線 (A→Z 平滑化、?はA+F+K+P+U+Z(試描き))";
constexpr std::string_view AXIS_TYPE_HELP = "軸種 : N(Normal)=普通目盛  L(Log)=対数目盛";
constexpr std::array<std::string_view, AXIS_VALUES> VALUE_HELP = {
    "開始値、終了値 : 軸の開始と終了値（Log軸は乗数を入力｡ 1/2/3/････）",
    "開始値、終了値 : 軸の開始と終了値（Log軸は乗数を入力｡ 1/2/3/････）",
    "間隔_1 : 目盛線の間隔（Log軸は乗数を入力｡ 0.1/0.2/0.5/1/2/3/････）",
    "間隔_2 : 数値記入の間隔（Log軸は乗数を入力｡ 1/2/3/････）",
};
constexpr std::string_view GRID_HELP = "格子線 : 0=無し、1=間隔_1、2=間隔_2";

// Writes piece into an inner line so that it starts at a screen column.
void place(std::string& inner, int column, std::string_view piece) {
    inner.replace(static_cast<size_t>(column - INNER_LEFT), piece.size(), piece);
}

std::string framed(const std::string& inner) {
    return framedText(frame::VERTICAL, inner, FORM_WIDTH);
}

std::string blankInner() {
    return std::string(INNER_WIDTH, ' ');
}

std::string topLine() {
    const int rule = (FORM_WIDTH - 4 - static_cast<int>(CAPTION.size())) / 4;
    return std::string(frame::TOP_LEFT) + repeatText(frame::HORIZONTAL, rule) + std::string(CAPTION) +
           repeatText(frame::HORIZONTAL, rule) + std::string(frame::TOP_RIGHT);
}

std::string bottomLine() {
    std::string guide(KEY_GUIDE);
    if ((FORM_WIDTH - guide.size()) % 2 != 0) guide += ' ';
    const int rules = (FORM_WIDTH - 4 - static_cast<int>(guide.size())) / 2;
    return std::string(frame::BOTTOM_LEFT) + repeatText(frame::HORIZONTAL, rules / 2) + guide +
           repeatText(frame::HORIZONTAL, rules - rules / 2) + std::string(frame::BOTTOM_RIGHT);
}

std::string textLine(std::string_view label, int fieldBytes) {
    std::string inner = blankInner();
    place(inner, 8, label);
    place(inner, 19, "=[");
    place(inner, 21 + fieldBytes, "]");
    return inner;
}

void placeAxisFields(std::string& inner, int row) {
    place(inner, 41, AXIS_LABELS[static_cast<size_t>(row - AXIS_TYPE_ROW)]);
    for (int a = 0; a < AXIS_COUNT; ++a) {
        const FormCursor c{row, FIRST_AXIS_SLOT + a};
        const int column = fieldColumn(c);
        place(inner, column - 1, "[");
        place(inner, column + fieldWidth(fieldKind(c)), "]");
    }
}

std::string seriesLine(int row, bool used) {
    std::string inner = blankInner();
    if (used) {
        place(inner, 6, "Y" + std::to_string(row - FIRST_SERIES_ROW + 1) + "[");
        place(inner, 21, "][ ][ ][ ][ ][ ][ ]");
    }
    placeAxisFields(inner, row);
    return inner;
}

std::string axisValueText(float value) {
    return fileNumberText(value);
}

std::string digitText(int value) {
    return std::to_string(value);
}

std::string seriesFieldText(const GraphSettings& s, FormCursor c) {
    const int p = seriesOf(c);
    if (fieldKind(c) == FieldKind::DataName) return s.dataNames[p].str();
    return itemCharOf(styleItem(s.styles[p], itemOf(c)));
}

std::string axisFieldText(const GraphSettings& s, FormCursor c) {
    const Axis& axis = s.axes[static_cast<size_t>(axisOf(c))];
    switch (fieldKind(c)) {
        case FieldKind::AxisType:
            return axis.axisType == 0 ? "Normal " : "Log    ";
        case FieldKind::Grid:
            return digitText(axis.grid);
        default:
            break;
    }
    return axisValueText(axisValue(axis, valueOf(c)));
}

std::string rawFieldText(const GraphSettings& s, FormCursor c) {
    switch (fieldKind(c)) {
        case FieldKind::GraphText:
            return s.texts[static_cast<size_t>(graphTextOf(c))].str();
        case FieldKind::Comment:
            return s.comments[static_cast<size_t>(commentOf(c))].str();
        case FieldKind::LegendContent:
            return digitText(s.legendContent);
        case FieldKind::LegendPosition:
            return digitText(s.legendPosition);
        case FieldKind::DataName:
        case FieldKind::Item:
            return seriesFieldText(s, c);
        default:
            break;
    }
    return axisFieldText(s, c);
}

std::string_view firstHelp(FormCursor c, int horizontalSize) {
    switch (fieldKind(c)) {
        case FieldKind::GraphText:
        case FieldKind::Comment:
        case FieldKind::DataName:
            return TEXT_HELP;
        case FieldKind::LegendContent:
            return LEGEND_CONTENT_HELP;
        case FieldKind::LegendPosition:
            return horizontalSize == NARROW_PLOT ? LEGEND_POSITION_NARROW_HELP : LEGEND_POSITION_HELP;
        case FieldKind::Item:
            return ITEM_HELP[static_cast<size_t>(itemOf(c))];
        case FieldKind::AxisType:
            return AXIS_TYPE_HELP;
        case FieldKind::AxisValue:
            return VALUE_HELP[static_cast<size_t>(valueOf(c))];
        case FieldKind::Grid:
            break;
    }
    return GRID_HELP;
}

std::string secondHelp(FormCursor c, const std::string& dataRange) {
    const FieldKind kind = fieldKind(c);
    if (kind == FieldKind::AxisValue) return dataRange;
    if (kind != FieldKind::Item) return std::string();
    if (itemOf(c) == SeriesItem::Marker) return FitText(MARKER_HELP2, HELP_WIDTH);
    if (itemOf(c) == SeriesItem::LineKind) return FitText(LINE_KIND_HELP2, HELP_WIDTH);
    return std::string();
}

}  // namespace

std::vector<std::string> graphSettingsBoxText(int seriesCount) {
    std::vector<std::string> lines;
    lines.push_back(topLine());
    for (int k = 0; k < GRAPH_TEXTS; ++k) {
        lines.push_back(framed(textLine(TEXT_LABELS[static_cast<size_t>(k)], GRAPH_TEXT_FIELD_BYTES)));
    }
    for (int k = 0; k < 2; ++k) {
        std::string inner = textLine(COMMENT_LABELS[static_cast<size_t>(k)], 20);
        place(inner, 53, LEGEND_LABELS[static_cast<size_t>(k)]);
        place(inner, 61, "=[ ]");
        lines.push_back(framed(inner));
    }
    lines.push_back(framed(blankInner()));
    std::string heading = blankInner();
    place(heading, 9, SERIES_HEADING);
    place(heading, 50, AXIS_HEADING);
    lines.push_back(framed(heading));
    for (int row = FIRST_SERIES_ROW; row <= GRID_ROW; ++row) {
        lines.push_back(framed(seriesLine(row, row <= seriesRow(seriesCount))));
    }
    for (int row = GRID_ROW + 1; row < FORM_TOP + FORM_LINES - 1; ++row)
        lines.push_back(framed(blankInner()));
    lines.push_back(bottomLine());
    return lines;
}

std::string fieldText(const GraphSettings& s, FormCursor c) {
    return FitText(rawFieldText(s, c), fieldWidth(fieldKind(c)));
}

std::string dataRangeLine(const SeriesStats& overall) {
    const std::string text = "ﾃﾞｰﾀ最小値=" + numberText(overall.minX) + "(X)," + numberText(overall.minY) +
                             "(Y)   " + "最大値=" + numberText(overall.maxX) + "(X)," +
                             numberText(overall.maxY) + "(Y)";
    const double lead = std::nearbyint(DATA_RANGE_WIDTH / 2.0 - static_cast<double>(text.size()) / 2.0);
    const int blanks = lead > 0 ? static_cast<int>(lead) : 0;
    // Very long numbers could make the line wider than the form; it is cut
    // rather than let it run over the frame onto the next row.
    return FitText(std::string(static_cast<size_t>(blanks), ' ') + text, DATA_RANGE_WIDTH);
}

HelpLines helpLinesFor(FormCursor c, int horizontalSize, const std::string& dataRange) {
    return HelpLines{FitText(firstHelp(c, horizontalSize), HELP_WIDTH), secondHelp(c, dataRange)};
}

int graphSettingsFieldColour() {
    return app.colour(ColourRole::DialogFace) + COLOUR_REVERSE;
}

void showField(const GraphSettings& s, FormCursor c) {
    console_print_at(c.row, fieldColumn(c), graphSettingsFieldColour(), fieldText(s, c));
}

void showAllFields(const GraphSettings& s) {
    for (int row = TITLE_ROW; row <= COMMENT2_ROW; ++row) showField(s, FormCursor{row, 0});
    showField(s, FormCursor{COMMENT1_ROW, LEGEND_SLOT});
    showField(s, FormCursor{COMMENT2_ROW, LEGEND_SLOT});
    for (int p = 1; p <= s.seriesCount; ++p) {
        for (int slot = DATA_NAME_SLOT; slot <= LAST_ITEM_SLOT; ++slot)
            showField(s, FormCursor{seriesRow(p), slot});
    }
    for (int row = AXIS_TYPE_ROW; row <= GRID_ROW; ++row) {
        for (int slot = FIRST_AXIS_SLOT; slot <= LAST_AXIS_SLOT; ++slot) showField(s, FormCursor{row, slot});
    }
}

void showHelp(const HelpLines& help) {
    console_print_at(HELP1_ROW, HELP_COLUMN, graphSettingsFieldColour(), help.first);
    if (!help.second.empty())
        console_print_at(HELP2_ROW, HELP_COLUMN, graphSettingsFieldColour(), help.second);
}

void blankSecondHelp() {
    console_print_at(HELP2_ROW, HELP_COLUMN, graphSettingsFieldColour(), std::string(HELP2_BLANK_WIDTH, ' '));
}
