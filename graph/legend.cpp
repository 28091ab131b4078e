#include "graph/legend.h"

#include <string_view>

#include "graph/graph_text.h"
#include "graph/series_lines.h"
#include "graph/series_styles.h"
#include "platform/graphics.h"

namespace {

enum class LegendContent { None = 1, Names = 2, NamesAndComments = 3, Comments = 4 };
enum class LegendDecoration { NoFrame = 1, Frame = 2, Shadow = 3 };

constexpr int ERASE_COLOUR = 0;
constexpr int OUTLINE_COLOUR = 14;
constexpr int FRAME_COLOUR = 10;
constexpr int NAME_COLOUR = 13;
constexpr int SAMPLE_LENGTH_DOTS = 31;
constexpr int PAINT_INSET_DOTS = 5;

int digit(int code, int place) {
    for (int i = 0; i < place; ++i) code /= 10;
    return code % 10;
}

void clearBox(const SeriesFrame& f, LegendDecoration decoration) {
    const int x2 = f.legendX + f.legendW;
    const int y2 = f.legendY + f.legendH;
    gfx_line(f.legendX, f.legendY, x2, y2, OUTLINE_COLOUR, LineKind::Box);
    // Painting inside an outline of a colour no curve uses erases whatever
    // the series drew under the box.
    gfx_paint(x2 - PAINT_INSET_DOTS, y2 - PAINT_INSET_DOTS, ERASE_COLOUR, OUTLINE_COLOUR);
    const int frameColour = decoration == LegendDecoration::NoFrame ? ERASE_COLOUR : FRAME_COLOUR;
    gfx_line(f.legendX, f.legendY, x2, y2, frameColour, LineKind::Box);
    if (decoration == LegendDecoration::Shadow) {
        gfx_line(f.legendX + 2, y2 + 1, x2 + 1, y2 + 1, FRAME_COLOUR);
        gfx_line(x2 + 1, f.legendY + 2, x2 + 1, y2 + 1, FRAME_COLOUR);
    }
}

void drawSample(const SeriesStyle& style, int x, int y) {
    const uint16_t pattern = lineStylePattern(style.lineStyle, 0);
    const auto sample = [&](int at) {
        gfx_line(x, at, x + SAMPLE_LENGTH_DOTS, at, SERIES_LINE_COLOUR, LineKind::Line, pattern);
    };
    sample(y + 8);
    if (style.lineWidth == 2 || style.lineWidth == 3) sample(y + 7);
    if (style.lineWidth == 3) sample(y + 9);
}

void drawLegendText(int x, int y, std::string_view text, bool bold) {
    drawGraphTextBold(x, y, text, NAME_COLOUR, ERASE_COLOUR, GraphTextMode::Horizontal, numberGlyphs,
                      smallGlyphs13, bold);
}

int drawEntries(const Document& d, const SeriesFrame& f, int x, int y) {
    const bool bold = isBold(d.boldMask, BoldText::DataNames);
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) {
        if (!f.legendEntry[static_cast<size_t>(p)]) continue;
        const SeriesStyle& style = d.seriesStyle[static_cast<size_t>(p)];
        if (style.lineKind != NO_LINE) drawSample(style, x, y);
        const MarkerChoice marker = markerChoice(style.marker);
        if (marker.bitmap != NO_MARKER) {
            gfx_put(x + 33, y + 5, markerBitmaps[static_cast<size_t>(marker.bitmap)], PutMode::Xor);
        }
        const size_t column = static_cast<size_t>(d.columnOrder[static_cast<size_t>(p)]);
        drawLegendText(x + 48, y, d.itemNames[column].trimmed(), bold);
        y += LEGEND_ENTRY_DOTS;
    }
    return y;
}

}  // namespace

void drawLegendBox(const Document& d, const SeriesFrame& frame) {
    const auto content = static_cast<LegendContent>(digit(d.legendCode, 1));
    if (content == LegendContent::None || frame.legendH == 0) return;
    clearBox(frame, static_cast<LegendDecoration>(digit(d.legendCode, 0)));
    const int x = frame.legendX + 4;
    int y = frame.legendY + 3;
    if (content == LegendContent::Names || content == LegendContent::NamesAndComments)
        y = drawEntries(d, frame, x, y);
    if (content == LegendContent::NamesAndComments || content == LegendContent::Comments) {
        const bool bold = isBold(d.boldMask, BoldText::Comments);
        for (const text20& comment : d.comments) {
            drawLegendText(x, y, comment.trimmed(), bold);
            y += LEGEND_ENTRY_DOTS;
        }
    }
}
