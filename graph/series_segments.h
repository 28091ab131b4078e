#pragma once
// Every line of the series is drawn as short straight segments through one
// pen, which carries the phase of the dash pattern and the steepness of the
// last segment from segment to segment and from series to series.

#include <functional>
#include <optional>

#include "graph/series_drawing.h"

inline constexpr int SERIES_LINE_COLOUR = 11;
inline constexpr int TRIAL_LINE_COLOUR = 4;
inline constexpr int CURVE_STEP_DOTS = 4;

enum class SegmentKind {
    Curve,     // fitted and free curves: the dash pattern runs on
    Polyline,  // every segment starts its pattern afresh
    Trial,     // the trial free curves, thin and in their own colour
};

class SegmentPen {
public:
    explicit SegmentPen(const SeriesFrame& frame) : frame_(frame) {}

    void useStyle(int lineStyle, int lineWidth) {
        lineStyle_ = lineStyle;
        lineWidth_ = lineWidth;
    }
    // A failed step still moves the pattern on but draws nothing.
    void draw(SegmentKind kind, DotOffset from, DotOffset to, bool failed = false);

    int phase() const { return phase_; }
    bool steep() const { return steep_; }

private:
    void drawLine(DotOffset from, DotOffset to, int shiftX, int shiftY, int colour, uint16_t style) const;

    const SeriesFrame& frame_;
    int lineStyle_ = 1;
    int lineWidth_ = 1;
    int phase_ = 0;
    bool steep_ = false;
};

// Where a step of a curve from `from` ends when the curve's value four dots
// on is `next`: a step that would climb or fall more than four dots is
// shortened to four dots up or down.
DotOffset curveStepEnd(DotOffset from, int next);

// The value of a curve at a horizontal offset in dots; nothing when it
// cannot be computed.
using CurveValue = std::function<std::optional<int>(double offsetX)>;
// Whether the curve has reached its end at a horizontal offset.
using CurveDone = std::function<bool(int offsetX)>;

// Draws a curve in steps from `start` until it is done or a value fails.
void stepCurve(SegmentPen& pen, SegmentKind kind, DotOffset start, const CurveValue& valueAt,
               const CurveDone& done);
