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
