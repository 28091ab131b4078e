#include "graph/series_free_curve.h"

#include <cmath>

namespace {

constexpr int MERGED_POINTS = 27;
constexpr int MAX_UNMERGED_N = 50;
constexpr int MAX_SMOOTHED_N = 26;

// Means in float64 so that a long run of points does not lose its tail.
struct WeightedSum {
    double x = 0.0;
    double y = 0.0;
    double weight = 0.0;

    void add(const CurvePoint& p, double factor) {
        x += factor * p.weight * p.x;
        y += factor * p.weight * p.y;
        weight += factor * p.weight;
    }
    CurvePoint mean() const {
        return {static_cast<float>(x / weight), static_cast<float>(y / weight), static_cast<float>(weight)};
    }
};

int lastIndex(const std::vector<CurvePoint>& points) {
    return static_cast<int>(points.size()) - 1;
}

}  // namespace

std::vector<CurvePoint> mergeInto27(const std::vector<CurvePoint>& points) {
    const int n = lastIndex(points);
    const double step = (n + 1.01) / MERGED_POINTS;
    std::vector<CurvePoint> merged;
    size_t from = 0;
    for (int j = 0; j < MERGED_POINTS; ++j) {
        const auto through = static_cast<size_t>(std::floor((j + 1) * step)) - 1;
        WeightedSum sum;
        for (; from <= through && from < points.size(); ++from) sum.add(points[from], 1.0);
        merged.push_back(sum.mean());
    }
    return merged;
}

std::vector<CurvePoint> centreWeightedPass(const std::vector<CurvePoint>& points, int c) {
    const int n = lastIndex(points);
    const int centre = MAX_SMOOTHING + 3 - n - c;
    std::vector<CurvePoint> out = points;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        WeightedSum sum;
        sum.add(points[i], centre);
        sum.add(points[i - 1], 1.0);
        sum.add(points[i + 1], 1.0);
        out[i] = sum.mean();
    }
    // The ends stay where they are and weigh as though they had two
    // neighbours of weight one.
    out.front().weight = static_cast<float>(centre) * points.front().weight + 2.0f;
    out.back().weight = static_cast<float>(centre) * points.back().weight + 2.0f;
    return out;
}

std::vector<CurvePoint> pairPass(const std::vector<CurvePoint>& points) {
    std::vector<CurvePoint> out;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        WeightedSum sum;
        sum.add(points[i], 1.0);
        sum.add(points[i + 1], 1.0);
        out.push_back(sum.mean());
    }
    return out;
}

std::vector<CurvePoint> smoothFreeCurve(std::vector<CurvePoint> points, int c) {
    int n = lastIndex(points);
    if (n > MAX_UNMERGED_N || (n > MAX_SMOOTHED_N && c > 0)) {
        points = mergeInto27(points);
        n = lastIndex(points);
    }
    if (c > 0 && MAX_SMOOTHING + 3 - n - c > 1 && n >= 1) points = centreWeightedPass(points, c);
    const int pairs = (c == 0 && n > MAX_SMOOTHED_N) ? 0 : c + n - MAX_SMOOTHED_N;
    for (int pass = 0; pass < pairs && points.size() > 2; ++pass) points = pairPass(points);
    return points;
}
