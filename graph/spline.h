#pragma once
// The natural cubic spline that a smoothed free curve is drawn along.
// Knots are held in float32 like the rest of the curve's points.

#include <vector>

struct CurvePoint {
    float x = 0.0f;       // dots from the left frame line
    float y = 0.0f;       // dots above the bottom frame line
    float weight = 0.0f;  // how many data rows the point stands for
};

// Knots 0 to n must rise strictly in x. Fills the interval widths h (n
// entries) and the second derivatives m (n + 1 entries, zero at both ends).
void splineSetup(int n, const std::vector<CurvePoint>& points, std::vector<float>& h, std::vector<float>& m);

// The spline at x; beyond the end knots the curve runs on along its end
// tangents, so that it reaches both edges of the plot.
float splineValue(int n, float x, const std::vector<CurvePoint>& points, const std::vector<float>& h,
                  const std::vector<float>& m);
