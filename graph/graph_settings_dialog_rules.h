#pragma once
// The working copies of the graph settings form and the rules by which a
// typed field changes them. Nothing here touches the screen, so every rule
// can be tried on its own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/model/document.h"
#include "document/model/fixed_text.h"
#include "platform/keyboard.h"

// Single-character settings are stored as the position (from 1) of their
// character in a list drawn from these characters.
inline constexpr std::string_view ITEM_CHARS = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ?";

inline constexpr int GRAPH_TEXTS = 4;
inline constexpr int GRAPH_TEXT_FIELD_BYTES = 43;
inline constexpr int SERIES_ITEMS = 6;
inline constexpr int AXIS_COUNT = 3;
inline constexpr int AXIS_VALUES = 4;

// The six one-character settings of a series, in the order of the form.
enum class SeriesItem : int { Marker = 0, LineKind, LineStyle, LineWidth, Extent, YAxis };

// The values of an axis, in the order of the form's rows.
enum class AxisValue : int { Start = 0, End, Interval1, Interval2 };

struct GraphSettings {
    // All 67 bytes are kept, although the form shows only the first 43, so
    // that a longer text read from a file survives a visit to the form.
    std::array<text67, GRAPH_TEXTS> texts;
    std::array<text20, 2> comments;
    int16_t legendContent = 0;
    int16_t legendPosition = 0;
    int seriesCount = 1;
    PerSeries<text12> dataNames;       // [p], p = 1 to seriesCount
    PerSeries<SeriesStyle> styles;     // [p]
    PerSeries<std::string> lineKinds;  // [p]: the characters a line kind may be typed as
    std::array<Axis, AXIS_COUNT> axes;
};

GraphSettings graphSettingsOf(const Document& d);
// Writes the working copies into d; returns whether any of them differed
// from what d held. The legend keeps the decoration digit d has now, which
// the figure format form may have changed meanwhile.
bool applyGraphSettings(const GraphSettings& s, Document& d);

int16_t& styleItem(SeriesStyle& style, SeriesItem item);
int16_t styleItem(const SeriesStyle& style, SeriesItem item);
float& axisValue(Axis& axis, AxisValue value);
float axisValue(const Axis& axis, AxisValue value);

// The line kinds series p may take: a formula whose fit could not be made
// leaves a blank in its place.
std::string lineKindList(const Document& d, int p);
// The list item of series p is typed from.
std::string itemList(const GraphSettings& s, int p, SeriesItem item);
// The code a typed character stands for in list: its position, or 0 when the
// character is not in the list. A blank never matches, although the line-kind
// list holds blanks.
int16_t itemCodeOf(std::string_view list, std::string_view typed);
// The character a code is shown as; a blank for a code outside the list.
std::string itemCharOf(int16_t code);

// The hundreds digit of sizeCode; 3 is the 460-dot width, which leaves no
// room for a legend outside the plot.
int horizontalSizeOf(int16_t sizeCode);
int highestLegendPosition(int16_t sizeCode);

// What a typed field stands for, or nothing when the form refuses it.
std::optional<int16_t> typedLegendValue(std::string_view text, int highest);
std::optional<int16_t> typedGrid(std::string_view text);
// An interval must be greater than 0, so the checks never divide by zero;
// a number beyond the float32 range is refused too, as it would give an axis
// without an end.
std::optional<float> allowedAxisValue(double number, AxisValue value);
std::optional<float> typedAxisValue(std::string_view text, AxisValue value);

// The checks the graph settings must pass before they are written and the
// graph is drawn from them.
inline constexpr std::string_view END_NOT_ABOVE_START =
    "軸数値の終了値を、開始値より大きく設定してください ....";
inline constexpr std::string_view TOO_MANY_TICKS = "軸数値設定の目盛り間隔が小さすぎます ....";
inline constexpr std::string_view INVALID_INTERVAL = "軸数値の目盛り間隔が不正です ....";
inline constexpr std::string_view LOG_VALUE_RANGE =
    "Ｌｏｇ軸数値は-38～38の範囲の整数を設定してください　....";

struct AxisFault {
    std::string_view message;            // empty when the axis passes
    AxisValue value = AxisValue::Start;  // the row the user is sent to
};

// Every test is made; a later failing test replaces the fault of an
// earlier one.
AxisFault checkAxis(const Axis& axis);

struct SettingsFault {
    std::string_view message;  // empty when everything passes
    int axis = 0;
    AxisValue value = AxisValue::Start;
};

// Moves a legend position that a narrow plot cannot take inside, then checks
// the axes the graph will draw: the right one only when a series uses it.
// The first axis with a fault ends the checks.
SettingsFault checkGraphSettings(GraphSettings& s, int16_t sizeCode);

// Where the fields of the graph settings form lie and how the cursor moves
// between them. A cursor is a screen row and a slot along that row; the
// slot, not the screen column, is what the moves count in.
inline constexpr int FORM_TOP = 5;
inline constexpr int FORM_LEFT = 4;
inline constexpr int FORM_LINES = 19;
inline constexpr int FORM_WIDTH = 76;

inline constexpr int TITLE_ROW = 6;
inline constexpr int COMMENT1_ROW = 10;
inline constexpr int COMMENT2_ROW = 11;
inline constexpr int FIRST_SERIES_ROW = 14;
inline constexpr int AXIS_TYPE_ROW = 14;
inline constexpr int FIRST_VALUE_ROW = 15;
inline constexpr int GRID_ROW = 19;
inline constexpr int HELP1_ROW = 21;
inline constexpr int HELP2_ROW = 22;
inline constexpr int HELP_COLUMN = 6;

// Slots of rows 10 and 11: the comment, then the legend digit.
inline constexpr int LEGEND_SLOT = 1;
// Slots of rows 14 to 19: the data name, the six series items, the three axes.
inline constexpr int DATA_NAME_SLOT = 0;
inline constexpr int FIRST_ITEM_SLOT = 1;
inline constexpr int LAST_ITEM_SLOT = 6;
inline constexpr int FIRST_AXIS_SLOT = 7;
inline constexpr int LAST_AXIS_SLOT = 9;

enum class FieldKind {
    GraphText,
    Comment,
    LegendContent,
    LegendPosition,
    DataName,
    Item,
    AxisType,
    AxisValue,
    Grid,
};

struct FormCursor {
    int row = TITLE_ROW;
    int slot = 0;
    bool operator==(const FormCursor&) const = default;
};

FieldKind fieldKind(FormCursor c);
int fieldColumn(FormCursor c);
int fieldWidth(FieldKind kind);

// What a cursor points at, for the kinds that index something.
int graphTextOf(FormCursor c);  // 0 title to 3 right-axis name
int commentOf(FormCursor c);    // 0, 1
int seriesOf(FormCursor c);     // 1 to 6
SeriesItem itemOf(FormCursor c);
int axisOf(FormCursor c);  // 0 horizontal, 1 left, 2 right
AxisValue valueOf(FormCursor c);

int seriesRow(int p);
FormCursor axisCursor(int axis, AxisValue value);

enum class MoveKey { Enter, Down, Up, Tab, Right, Left };

// The move a key that ended an edit asks for, if any.
std::optional<MoveKey> moveKeyOf(const Key& key);
// Where the cursor goes from c; rows below the last series are skipped on
// the series side of the form.
FormCursor moveCursor(FormCursor c, MoveKey key, int seriesCount);
