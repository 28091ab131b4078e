#include "graph/graph_settings_dialog_draw.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes of a form line from a screen column on.
std::string atColumn(const std::string& line, int column, size_t count) {
    return line.substr(static_cast<size_t>(column - FORM_LEFT), count);
}

TEST(GraphSettingsLayout, FormLinesFrameTheirFieldsAtTheirColumns) {
    const std::vector<std::string> lines = graphSettingsBoxText(2);
    ASSERT_EQ(lines.size(), 19u);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 76u) << line;
    const std::string caption = "作図条件設定";
    const std::string guide = "[f･1]実行  [f･5]中止  [ESC]ｷｬﾝｾﾙ  / [f･2]設定２";
    EXPECT_NE(lines[0].find(caption), std::string::npos);
    EXPECT_NE(lines[18].find(guide), std::string::npos);
    // Each field sits between brackets that leave exactly its width free.
    const std::string title = lines[TITLE_ROW - FORM_TOP];
    EXPECT_EQ(atColumn(title, 20, 1), "[");
    EXPECT_EQ(atColumn(title, 21 + 43, 1), "]");
    const std::string comment2 = lines[COMMENT2_ROW - FORM_TOP];
    EXPECT_EQ(atColumn(comment2, 41, 1), "]");
    const std::string positionLabel = "凡例位置=[ ]";
    EXPECT_EQ(atColumn(comment2, 53, positionLabel.size()), positionLabel);
    const std::string y2 = lines[15 - FORM_TOP];
    EXPECT_EQ(atColumn(y2, 6, 3), "Y2[");
    EXPECT_EQ(atColumn(y2, 21, 19), "][ ][ ][ ][ ][ ][ ]");
    const std::string start = "開始値 [        ][        ][        ]";
    EXPECT_EQ(atColumn(y2, 41, start.size()), start);
    const std::string grid = "格子線 [ ]       [ ]       [ ]";
    EXPECT_EQ(atColumn(lines[GRID_ROW - FORM_TOP], 41, grid.size()), grid);
    const std::string type = "[       ] [       ] [       ]";
    EXPECT_EQ(atColumn(lines[AXIS_TYPE_ROW - FORM_TOP], 48, type.size()), type);
}

TEST(GraphSettingsLayout, SeriesBeyondTheCountHaveNoFields) {
    const std::vector<std::string> lines = graphSettingsBoxText(2);
    const std::string y3 = lines[16 - FORM_TOP];
    EXPECT_EQ(atColumn(y3, 6, 34), std::string(34, ' '));
    EXPECT_EQ(atColumn(graphSettingsBoxText(6)[19 - FORM_TOP], 6, 3), "Y6[");
    // The heading's item names end on their field columns.
    const std::string heading = lines[13 - FORM_TOP];
    const std::string marker = "ﾏｰｸ";
    const std::string axis = "軸";
    EXPECT_EQ(atColumn(heading, 21, 3), marker);
    EXPECT_EQ(atColumn(heading, 37, 2), axis);
}

TEST(GraphSettingsLayout, FieldsShowTheirValuesInTheirWidth) {
    GraphSettings s;
    s.seriesCount = 1;
    s.texts[0] = std::string(50, 'T');
    s.legendPosition = 3;
    s.styles[1].lineKind = 36;
    s.axes[1] = Axis{-1234.567f, 0.0003125f, 0.5f, 2.0f, -1, 2};
    EXPECT_EQ(fieldText(s, {6, 0}), std::string(43, 'T'));
    EXPECT_EQ(fieldText(s, {11, 1}), "3");
    EXPECT_EQ(fieldText(s, {14, 2}), "?");
    EXPECT_EQ(fieldText(s, {14, 8}), "Log    ");
    EXPECT_EQ(fieldText(s, {14, 7}), "Normal ");
    EXPECT_EQ(fieldText(s, {15, 8}), "-1234.56") << "cut to the field";
    EXPECT_EQ(fieldText(s, {16, 8}), ".0003125");
    EXPECT_EQ(fieldText(s, {17, 8}), ".5      ");
    EXPECT_EQ(fieldText(s, {19, 8}), "2");
}

TEST(GraphSettingsLayout, TwoByteCharacterCutByTheTextFieldBecomesABlank) {
    GraphSettings s;
    const std::string kanji = "漢";
    s.texts[1] = std::string(42, 'a') + kanji;
    EXPECT_EQ(fieldText(s, {7, 0}), std::string(42, 'a') + " ");
}

TEST(GraphSettingsLayout, DataRangeLineIsCentredInSeventyTwoColumns) {
    const std::string line = dataRangeLine(SeriesStats{-1.5f, 40.0f, 0.0f, 0.0f, 0.25f, 9.0f});
    const std::string text = "ﾃﾞｰﾀ最小値= .25(X),-1.5(Y)   最大値= 9(X), 40(Y)";
    ASSERT_EQ(line.size(), 72u);
    // 49 bytes: round(36 - 24.5) = 12 (the half goes to the even number).
    EXPECT_EQ(line, std::string(12, ' ') + text + std::string(72 - 12 - text.size(), ' '));
    const std::string wide =
        dataRangeLine(SeriesStats{-1.234567e30f, 1.234567e30f, 0, 0, -1.234567e-30f, 7e30f});
    EXPECT_EQ(wide.size(), 72u);
    EXPECT_EQ(wide.substr(0, 11), "ﾃﾞｰﾀ最小値=");
}

TEST(GraphSettingsLayout, HelpLinesFollowTheFieldUnderTheCursor) {
    const std::string range = dataRangeLine(SeriesStats{});
    const std::string marker2 = "E    F    G    H    I    J    K    L    M    N    O    P   (←Ｉ付)";
    const std::string narrow = "凡例位置 : 1=左上、2=右上、3=右下、4=左下";
    const std::string wide = "凡例位置 : 1=左上、2=右上、3=右下、4=左下、5=右外";
    const std::string interval1 = "間隔_1 : 目盛線の間隔（Log軸は乗数を入力｡ 0.1/0.2/0.5/1/2/3/････）";
    const std::string textHelp = "文字入力 :上附文字は[^]、下附文字は[_]を前後に付ける";

    const HelpLines onMarker = helpLinesFor({15, 1}, 3, range);
    EXPECT_EQ(onMarker.first.size(), 71u);
    EXPECT_EQ(onMarker.second, marker2 + std::string(71 - marker2.size(), ' '));
    EXPECT_EQ(helpLinesFor({11, 1}, 3, range).first.substr(0, narrow.size() + 1), narrow + " ");
    EXPECT_EQ(helpLinesFor({11, 1}, 2, range).first.substr(0, wide.size()), wide);
    const HelpLines onInterval = helpLinesFor({17, 9}, 3, range);
    EXPECT_EQ(onInterval.first.substr(0, interval1.size()), interval1);
    EXPECT_EQ(onInterval.second, range);
    EXPECT_EQ(helpLinesFor({14, 0}, 3, range).first.substr(0, textHelp.size()), textHelp);
    EXPECT_TRUE(helpLinesFor({14, 3}, 3, range).second.empty()) << "line style";
    EXPECT_TRUE(helpLinesFor({19, 7}, 3, range).second.empty()) << "grid";
    EXPECT_TRUE(helpLinesFor({14, 7}, 3, range).second.empty()) << "axis type";
}

}  // namespace
