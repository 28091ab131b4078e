#pragma once
// The ten settings of the figure format form, as the form shows them one
// number each, and their packing into the document's figure-format codes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/model/document.h"

inline constexpr int FIGURE_FORMAT_ITEMS = 10;

enum class FigureItem : int {
    TitlePosition = 0,
    TitleDecoration,
    HorizontalSize,
    VerticalSize,
    YNameDirection,
    TickMarks,
    FrameShape,
    FrameWeight,
    LegendDecoration,
    BoldTexts,
};

struct FigureItemRule {
    std::string_view label;  // the whole row inside the frame, field brackets included
    int16_t lowest = 0;
    int16_t highest = 0;
    int16_t width = 1;  // columns of the field
};

const std::array<FigureItemRule, FIGURE_FORMAT_ITEMS>& figureItemRules();

using FigureFormatValues = std::array<int16_t, FIGURE_FORMAT_ITEMS>;

FigureFormatValues figureFormatOf(const Document& d);
// Packs the values into d. An L-shaped frame has no top and right lines to
// carry a second set of ticks, so the two-sided tick styles become their
// one-sided forms there. Returns whether any code of d changed.
bool applyFigureFormat(FigureFormatValues values, Document& d);

// The value a typed field stands for: the number at the start of the text
// (0 when there is none), rounded to an integer with halves to even.
int typedItemValue(std::string_view text);
bool itemValueAllowed(int item, int value);

// The form's lines, frame included, 54 columns each.
std::vector<std::string> figureFormatBoxText();
