#include "graph/spline.h"

#include <cstddef>

namespace {

size_t at(int i) {
    return static_cast<size_t>(i);
}

}  // namespace

void splineSetup(int n, const std::vector<CurvePoint>& points, std::vector<float>& h, std::vector<float>& m) {
    h.assign(at(n), 0.0f);
    m.assign(at(n + 1), 0.0f);
    for (int i = 0; i < n; ++i) h[at(i)] = points[at(i + 1)].x - points[at(i)].x;
    // Elimination runs downwards from the last inner knot, keeping M_{i+1}
    // as E_i * M_i + F_i; substitution then climbs back from M_0 = 0.
    std::vector<float> e(at(n + 1), 0.0f);
    std::vector<float> f(at(n + 1), 0.0f);
    for (int i = n - 1; i >= 1; --i) {
        const float h0 = h[at(i - 1)];
        const float h1 = h[at(i)];
        const float mu = h0 / (h0 + h1);
        const float lambda = 1.0f - mu;
        const float slopes =
            (points[at(i + 1)].y - points[at(i)].y) / h1 - (points[at(i)].y - points[at(i - 1)].y) / h0;
        const float d = 6.0f * slopes / (h0 + h1);
        const float pivot = e[at(i)] * lambda + 2.0f;
        e[at(i - 1)] = -mu / pivot;
        f[at(i - 1)] = (d - f[at(i)] * lambda) / pivot;
    }
    for (int i = 0; i + 1 < n; ++i) m[at(i + 1)] = e[at(i)] * m[at(i)] + f[at(i)];
}

float splineValue(int n, float x, const std::vector<CurvePoint>& points, const std::vector<float>& h,
                  const std::vector<float>& m) {
    int j = 0;
    while (j <= n && !(points[at(j)].x > x)) ++j;
    const int i = j - 1;
    if (i < 0) {
        const float slope = (points[1].y - points[0].y) / h[0] - h[0] * m[1] / 6.0f;
        return points[0].y + (x - points[0].x) * slope;
    }
    if (i >= n) {
        const float hl = h[at(n - 1)];
        const float slope = (points[at(n)].y - points[at(n - 1)].y) / hl + hl * m[at(n - 1)] / 6.0f;
        return points[at(n)].y + (x - points[at(n)].x) * slope;
    }
    const float hi = h[at(i)];
    const float a = points[at(i + 1)].x - x;
    const float b = x - points[at(i)].x;
    const float mi = m[at(i)];
    const float mj = m[at(i + 1)];
    return (mi * a * a * a + mj * b * b * b) / (6.0f * hi) +
           (points[at(i)].y - mi * hi * hi / 6.0f) * a / hi +
           (points[at(i + 1)].y - mj * hi * hi / 6.0f) * b / hi;
}
