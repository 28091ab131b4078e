#pragma once
// The marks of one axis, worked out before anything is drawn: where its
// tick marks and grid lines fall, the numbers written at the labelled ticks
// and where they go, and the decade factor.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/model/document.h"
#include "graph/plot_graph_layout.h"

inline constexpr uint16_t GRID_FINE = 0x1111;
inline constexpr uint16_t GRID_DECADES = 0x5555;  // over a finer grid of a logarithmic axis
inline constexpr int TICK_DOTS = 3;
inline constexpr int LABELLED_TICK_DOTS = 5;

// One tick position in drawing order: its grid line, its tick marks, then
// its number, if it has one.
struct AxisStep {
    int16_t position_dots = 0;  // x on the horizontal axis, y on a vertical one
    int16_t tickLength_dots = TICK_DOTS;
    uint16_t gridStyle = 0;  // 0: no grid line here
    bool labelled = false;
    std::string label;  // in number mode: "-", ".", digits, "10^" with a superscript
    int16_t labelX = 0;
    int16_t labelY = 0;
};

// A frame line that carries ticks of the axis, and which way they point:
// +1 towards growing x or y, -1 the other way, 0 none.
struct TickLine {
    int16_t at_dots = 0;
    int16_t direction = 0;
};

struct AxisMarks {
    std::vector<AxisStep> steps;
    std::array<TickLine, 2> tickLines{};
    std::string factor;  // "/10^d"; empty when the numbers are not divided
    int16_t factorX = 0;
    int16_t factorY = 0;
};

AxisMarks axisMarks(const Document& d, const PlotLayout& layout, AxisIndex axis);

// The shortest decimal form of a label value with its leading blank, and a
// 0 before the point of a fraction (" 0.5", "-0.25").
std::string labelNumberText(float value);
// A vertical axis with an interval below 1 writes every number but 0 with
// as many decimals as the interval has; the leading blank is kept.
std::string withIntervalDecimals(std::string text, float interval);
