#pragma once
// A free curve first has its points smoothed to the degree the user chose
// (0 to 25) and is then drawn along a natural spline through what is left.

#include <vector>

#include "graph/spline.h"

inline constexpr int MAX_SMOOTHING = 25;

// The knots of the spline for the curve's points (in order of rising x) at
// smoothing degree c. Fewer than two knots means no curve.
std::vector<CurvePoint> smoothFreeCurve(std::vector<CurvePoint> points, int c);

// Steps of the smoothing, in the order smoothFreeCurve applies them.
std::vector<CurvePoint> mergeInto27(const std::vector<CurvePoint>& points);
std::vector<CurvePoint> centreWeightedPass(const std::vector<CurvePoint>& points, int c);
std::vector<CurvePoint> pairPass(const std::vector<CurvePoint>& points);
