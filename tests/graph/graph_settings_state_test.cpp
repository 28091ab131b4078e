#include "graph/graph_settings_dialog_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

Document twoSeries() {
    Document d;
    d.seriesCount = 2;
    return d;
}

struct ItemCase {
    SeriesItem item;
    const char* typed;
    int16_t code;
};

TEST(GraphSettingsItems, TypedCharactersBecomeTheirPositionInTheList) {
    Document d = twoSeries();
    d.fitStatus[3][1] = -1;  // no logarithmic fit for Y1
    const GraphSettings s = graphSettingsOf(d);
    const ItemCase cases[] = {
        {SeriesItem::Marker, "1", 1},    {SeriesItem::Marker, "D", 13},   {SeriesItem::Marker, "p", 25},
        {SeriesItem::Marker, "Q", 0},    {SeriesItem::Marker, "0", 0},    {SeriesItem::LineKind, "2", 2},
        {SeriesItem::LineKind, "3", 0},  {SeriesItem::LineKind, "7", 7},  {SeriesItem::LineKind, "8", 0},
        {SeriesItem::LineKind, " ", 0},  {SeriesItem::LineKind, "A", 10}, {SeriesItem::LineKind, "z", 35},
        {SeriesItem::LineKind, "?", 36}, {SeriesItem::LineStyle, "5", 5}, {SeriesItem::LineStyle, "6", 0},
        {SeriesItem::LineWidth, "3", 3}, {SeriesItem::LineWidth, "4", 0}, {SeriesItem::Extent, "4", 4},
        {SeriesItem::Extent, "5", 0},    {SeriesItem::YAxis, "2", 2},     {SeriesItem::YAxis, "3", 0},
        {SeriesItem::Marker, "", 0},     {SeriesItem::Marker, "ﾐ", 0},
    };
    for (const ItemCase& c : cases) {
        EXPECT_EQ(itemCodeOf(itemList(s, 1, c.item), c.typed), c.code)
            << "item " << static_cast<int>(c.item) << " typed '" << c.typed << "'";
    }
    // The other series has every fit, so its 3 is taken.
    EXPECT_EQ(itemCodeOf(itemList(s, 2, SeriesItem::LineKind), "3"), 3);
}

TEST(GraphSettingsItems, LineKindListBlanksFormulasThatCouldNotBeFitted) {
    Document d = twoSeries();
    d.fitStatus[2][2] = -1;
    d.fitStatus[5][2] = -1;
    EXPECT_EQ(lineKindList(d, 1), "1234567  ABCDEFGHIJKLMNOPQRSTUVWXYZ?");
    EXPECT_EQ(lineKindList(d, 2), "1 34 67  ABCDEFGHIJKLMNOPQRSTUVWXYZ?");
}

TEST(GraphSettingsItems, CodesShowAsTheirCharacterAndStrayCodesAsBlank) {
    EXPECT_EQ(itemCharOf(1), "1");
    EXPECT_EQ(itemCharOf(10), "A");
    EXPECT_EQ(itemCharOf(36), "?");
    EXPECT_EQ(itemCharOf(0), " ");
    EXPECT_EQ(itemCharOf(37), " ");
    EXPECT_EQ(itemCharOf(-1), " ");
}

TEST(GraphSettingsTyped, LegendDigitsOutsideTheirRangeAreRefused) {
    struct Case {
        const char* typed;
        int highest;
        std::optional<int16_t> value;
    };
    const Case cases[] = {
        {"1", 4, 1},
        {"4", 4, 4},
        {"5", 4, std::nullopt},
        {"5", 5, 5},
        {"0", 5, std::nullopt},
        {"", 4, std::nullopt},
        {"x", 4, std::nullopt},
        {"-", 4, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typedLegendValue(c.typed, c.highest), c.value) << "'" << c.typed << "' up to " << c.highest;
    }
    EXPECT_EQ(highestLegendPosition(311), 4) << "460 dots wide";
    EXPECT_EQ(highestLegendPosition(211), 5);
    EXPECT_EQ(highestLegendPosition(111), 5);
}

TEST(GraphSettingsTyped, GridTakesOnlyZeroToTwo) {
    EXPECT_EQ(typedGrid("0"), int16_t{0});
    EXPECT_EQ(typedGrid("2"), int16_t{2});
    EXPECT_EQ(typedGrid("3"), std::nullopt);
    EXPECT_EQ(typedGrid(""), std::nullopt);
    EXPECT_EQ(typedGrid("a"), std::nullopt);
}

TEST(GraphSettingsTyped, AxisValuesReadTheLeadingNumberAndIntervalsMustBePositive) {
    struct Case {
        const char* typed;
        AxisValue value;
        std::optional<float> result;
    };
    const Case cases[] = {
        {"-2.5", AxisValue::Start, -2.5f},
        {"", AxisValue::Start, 0.0f},
        {"12abc", AxisValue::End, 12.0f},
        {"1E3", AxisValue::End, 1000.0f},
        {"0.2", AxisValue::Interval1, 0.2f},
        {"0", AxisValue::Interval1, std::nullopt},
        {"", AxisValue::Interval2, std::nullopt},
        {"-1", AxisValue::Interval2, std::nullopt},
        {"1E-60", AxisValue::Interval1, std::nullopt},  // becomes 0 as a float32
        {"1E39", AxisValue::End, std::nullopt},
        {"-1E39", AxisValue::Start, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typedAxisValue(c.typed, c.value), c.result) << "'" << c.typed << "'";
    }
}

TEST(GraphSettingsCopies, UntouchedCopiesWriteBackAsNoChange) {
    Document d = twoSeries();
    d.graphTexts[0] = "A title";
    d.axes[1] = Axis{-1.0f, 1.0f, 0.5f, 1.0f, -1, 1};
    const Document before = d;
    EXPECT_FALSE(applyGraphSettings(graphSettingsOf(d), d));
    EXPECT_EQ(d.graphTexts, before.graphTexts);
    EXPECT_EQ(d.legendCode, before.legendCode);
}

TEST(GraphSettingsCopies, LegendDigitsAreSplitAndPackedAroundTheCurrentDecoration) {
    Document d = twoSeries();
    d.legendCode = 342;
    GraphSettings s = graphSettingsOf(d);
    EXPECT_EQ(s.legendPosition, 3);
    EXPECT_EQ(s.legendContent, 4);
    // The figure format form may change the decoration while this form is open.
    d.legendCode = 343;
    s.legendPosition = 1;
    EXPECT_TRUE(applyGraphSettings(s, d));
    EXPECT_EQ(d.legendCode, 143);
}

TEST(GraphSettingsCopies, DataNamesGoThroughTheColumnOrder) {
    Document d = twoSeries();
    d.columnOrder = {0, 2, 1, 3, 4, 5, 6};
    d.itemNames[2] = "Speed";
    GraphSettings s = graphSettingsOf(d);
    EXPECT_EQ(s.dataNames[1].trimmed(), "Speed");
    s.dataNames[2] = "Load";
    EXPECT_TRUE(applyGraphSettings(s, d));
    EXPECT_EQ(d.itemNames[1].trimmed(), "Load");
    EXPECT_EQ(d.itemNames[2].trimmed(), "Speed");
}

TEST(GraphSettingsCopies, EveryKindOfSettingCountsAsAChange) {
    const Document base = twoSeries();
    using Edit = void (*)(GraphSettings&);
    const Edit edits[] = {
        [](GraphSettings& s) { s.texts[3] = "Right"; },
        [](GraphSettings& s) { s.comments[1] = "Note"; },
        [](GraphSettings& s) { s.legendContent = 1; },
        [](GraphSettings& s) { s.dataNames[2] = "Y two"; },
        [](GraphSettings& s) { s.styles[2].extent = 4; },
        [](GraphSettings& s) { s.styles[1].yAxis = 2; },
        [](GraphSettings& s) { s.axes[2].axisType = -1; },
        [](GraphSettings& s) { s.axes[0].grid = 1; },
        [](GraphSettings& s) { s.axes[1].interval2 = 5.0f; },
    };
    int i = 0;
    for (const Edit edit : edits) {
        Document d = base;
        GraphSettings s = graphSettingsOf(d);
        edit(s);
        EXPECT_TRUE(applyGraphSettings(s, d)) << "edit " << i;
        EXPECT_FALSE(applyGraphSettings(s, d)) << "edit " << i << " written twice";
        ++i;
    }
}

TEST(GraphSettingsCopies, SeriesCountOutsideItsRangeIsHeldToIt) {
    Document d;
    d.seriesCount = 0;
    EXPECT_EQ(graphSettingsOf(d).seriesCount, 1);
    d.seriesCount = 9;
    EXPECT_EQ(graphSettingsOf(d).seriesCount, 6);
}

}  // namespace
