#pragma once
// Where the parts of the graph go on the 640x400 plane: the plot frame from
// the figure format, the legend box, the texts, the decade factor of each
// axis and the scales that turn axis values into dots. Computed afresh for
// every drawing; nothing of it is saved.

#include <array>
#include <cstdint>
#include <vector>

#include "document/model/document.h"

struct TextPos {
    int16_t x = 0;
    int16_t y = 0;
};

// The texts that are placed by textPos, in this order.
enum class PlotText : int { Title = 0, HorizontalName = 1, LeftName = 2, RightName = 3 };

struct PlotLayout {
    int16_t plotWidth = 0;
    int16_t plotHeight = 0;
    int16_t plotLeft = 0;
    int16_t plotBottom = 0;  // the top frame line lies plotHeight above it
    int16_t legendX = 0;
    int16_t legendY = 0;
    int16_t legendW = 0;  // 0 with legendH 0: no box
    int16_t legendH = 0;
    std::array<TextPos, 4> textPos{};
    std::array<int16_t, 3> axisExponent{};  // by axis: numbers shown divided by 10^d
    int16_t rightAxisUsed = 0;              // -1 when the right axis carries something
    // The data rows by rising X; rows with the same X sit together, the
    // later row of the table first. Rows without an X come last.
    std::vector<int16_t> rowOrder;
    // For the row at each sorted position: how many rows with the same X
    // follow it directly.
    std::vector<int16_t> groupSize;

    // Dots per unit of the horizontal axis, and of the left ([1]) and right
    // ([2]) vertical axes; computeScales fills them.
    float scaleX = 0.0f;
    std::array<float, 3> scaleY{};

    int top() const { return plotBottom - plotHeight; }
};

PlotLayout computePlotLayout(const Document& d = doc);
void computeScales(PlotLayout& layout, const Document& d = doc);

// The decimal digit of a packed figure-format code: place 0 the units, 1
// the tens, 2 the hundreds.
int codeDigit(int code, int place);

// Whether series p is listed in the legend: it has a data name and draws
// a marker or a line.
bool hasLegendEntry(const Document& d, int p);

// The row order and its runs of equal X for the rows of d.
void sortRowsByX(const Document& d, std::vector<int16_t>& rowOrder, std::vector<int16_t>& groupSize);

// Float to dot, halves to even. Values beyond the 16-bit range of dots are
// held at its ends so that far-off points still clip on the plane.
int toDot(float value);
