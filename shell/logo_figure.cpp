#include "shell/logo_figure.h"

// The name "VELNA" in block capitals (the A drawn open, so that no counter
// needs painting of its own) and a ring holding the numeral II. Every letter
// is one closed outline, so the panel's paint stops at it and the letters keep
// the logo colour. The outlines are split by the way they face: edges turned
// up or left are drawn in the light colour and the others in the shadow
// colour, which lifts the letters off the panel.
// clang-format off
const std::array<int16_t, LOGO_FIGURE_DATA_SIZE> LOGO_FIGURE_DATA = {
    // Arcs facing the light: the upper left of the ring, the lower right of its hole.
    2, 7,
    218, 37, 27, 45, 225,
    218, 37, 21, 225, 45,
    // Arcs in shadow.
    2, 8,
    218, 37, 27, 225, 45,
    218, 37, 21, 45, 225,
    // Edges facing the light.
    23, 7,
    4, 12, 9, 0,  // V
    22, 48, 9, -36,  // V
    31, 12, 9, 0,  // V
    17, 62, -13, -50,  // V
    44, 12, 28, 0,  // E
    53, 33, 15, 0,  // E
    53, 54, 19, 0,  // E
    44, 62, 0, -50,  // E
    77, 12, 9, 0,  // L
    86, 54, 17, 0,  // L
    77, 62, 0, -50,  // L
    108, 12, 9, 0,  // N
    133, 44, 0, -32,  // N
    133, 12, 9, 0,  // N
    133, 62, -16, -32,  // N
    108, 62, 0, -50,  // N
    159, 12, 10, 0,  // A
    173, 62, -9, -36,  // A
    146, 62, 13, -50,  // A
    205, 25, 6, 0,  // II
    205, 49, 0, -24,  // II
    220, 25, 6, 0,  // II
    220, 49, 0, -24,  // II
    // Edges in shadow.
    27, 8,
    13, 12, 9, 36,  // V
    40, 12, -13, 50,  // V
    27, 62, -10, 0,  // V
    72, 12, 0, 8,  // E
    72, 20, -19, 0,  // E
    53, 20, 0, 13,  // E
    68, 33, 0, 8,  // E
    68, 41, -15, 0,  // E
    53, 41, 0, 13,  // E
    72, 54, 0, 8,  // E
    72, 62, -28, 0,  // E
    86, 12, 0, 42,  // L
    103, 54, 0, 8,  // L
    103, 62, -26, 0,  // L
    117, 12, 16, 32,  // N
    142, 12, 0, 50,  // N
    142, 62, -9, 0,  // N
    117, 30, 0, 32,  // N
    117, 62, -9, 0,  // N
    169, 12, 13, 50,  // A
    182, 62, -9, 0,  // A
    164, 26, -9, 36,  // A
    155, 62, -9, 0,  // A
    211, 25, 0, 24,  // II
    211, 49, -6, 0,  // II
    226, 25, 0, 24,  // II
    226, 49, -6, 0,  // II
};
// clang-format on

namespace {
// Reads the stored numbers one after the other; past the end it gives 0, so
// a short table yields empty groups instead of reading beyond it.
class FigureReader {
public:
    explicit FigureReader(std::span<const int16_t> data) : data_(data) {}
    int next() { return pos_ < data_.size() ? data_[pos_++] : 0; }
    bool atEnd() const { return pos_ >= data_.size(); }

private:
    std::span<const int16_t> data_;
    size_t pos_ = 0;
};
}  // namespace

LogoFigure readLogoFigure(std::span<const int16_t> data) {
    FigureReader reader(data);
    LogoFigure figure;
    for (LogoArcGroup& group : figure.arcGroups) {
        const int count = reader.next();
        group.colour = reader.next();
        for (int i = 0; i < count && !reader.atEnd(); ++i) {
            LogoArc arc;
            arc.cx = reader.next();
            arc.cy = reader.next();
            arc.radius = reader.next();
            arc.start_deg = reader.next();
            arc.end_deg = reader.next();
            group.arcs.push_back(arc);
        }
    }
    for (LogoSegmentGroup& group : figure.segmentGroups) {
        const int count = reader.next();
        group.colour = reader.next();
        for (int i = 0; i < count && !reader.atEnd(); ++i) {
            LogoSegment segment;
            segment.x = reader.next();
            segment.y = reader.next();
            segment.dx = reader.next();
            segment.dy = reader.next();
            group.segments.push_back(segment);
        }
    }
    return figure;
}
