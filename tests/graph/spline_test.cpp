#include "graph/spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graph/series_free_curve.h"

namespace {

struct Spline {
    explicit Spline(std::vector<CurvePoint> knots)
        : points(std::move(knots)), n(static_cast<int>(points.size()) - 1) {
        splineSetup(n, points, h, m);
    }
    float at(float x) const { return splineValue(n, x, points, h, m); }

    std::vector<CurvePoint> points;
    int n;
    std::vector<float> h;
    std::vector<float> m;
};

TEST(Spline, ThreeKnotsGiveTheHandWorkedCurveAndTangents) {
    const Spline s({{0, 0, 1}, {1, 1, 1}, {2, 0, 1}});
    ASSERT_EQ(s.m.size(), 3u);
    EXPECT_FLOAT_EQ(s.m[0], 0.0f);
    EXPECT_FLOAT_EQ(s.m[1], -3.0f);
    EXPECT_FLOAT_EQ(s.m[2], 0.0f);
    EXPECT_FLOAT_EQ(s.at(0.5f), 0.6875f);
    EXPECT_FLOAT_EQ(s.at(1.5f), 0.6875f);
    // Outside the knots the curve runs on along its end tangents (slope 1.5 and -1.5).
    EXPECT_FLOAT_EQ(s.at(-1.0f), -1.5f);
    EXPECT_FLOAT_EQ(s.at(3.0f), -1.5f);
}

TEST(Spline, PassesThroughEveryKnotWithASmoothSlope) {
    const Spline s({{0, 3, 1}, {7, 10, 1}, {11, -4, 1}, {20, 6, 1}, {24, 6, 1}, {40, -9, 1}});
    for (const CurvePoint& p : s.points) EXPECT_NEAR(s.at(p.x), p.y, 1e-4) << p.x;
    // The slope left and right of each inner knot agrees; that is what the
    // elimination solves for.
    const float e = 1e-2f;
    for (int i = 1; i < s.n; ++i) {
        const float x = s.points[i].x;
        const float left = (s.at(x) - s.at(x - e)) / e;
        const float right = (s.at(x + e) - s.at(x)) / e;
        EXPECT_NEAR(left, right, 0.05) << "knot " << i;
    }
    EXPECT_FLOAT_EQ(s.m.front(), 0.0f);
    EXPECT_FLOAT_EQ(s.m.back(), 0.0f);
}

TEST(Spline, TwoKnotsAreAStraightLineOnBothSides) {
    const Spline s({{10, 20, 1}, {30, 60, 1}});
    for (const float x : {0.0f, 10.0f, 15.0f, 30.0f, 50.0f}) EXPECT_FLOAT_EQ(s.at(x), 2.0f * x) << x;
}

std::vector<CurvePoint> line(int count, float weight = 1.0f) {
    std::vector<CurvePoint> points;
    for (int i = 0; i < count; ++i) points.push_back({4.0f * i, 2.0f * i + 10.0f, weight});
    return points;
}

TEST(FreeCurve, DegreeAWithFewPointsKeepsThemAsTheyAre) {
    for (const int count : {2, 27, 51}) {
        const std::vector<CurvePoint> points = line(count);
        const std::vector<CurvePoint> knots = smoothFreeCurve(points, 0);
        ASSERT_EQ(knots.size(), points.size()) << count;
        for (size_t i = 0; i < knots.size(); ++i) EXPECT_FLOAT_EQ(knots[i].x, points[i].x);
    }
}

TEST(FreeCurve, MoreThan51PointsAreMergedInto27WeightedMeans) {
    std::vector<CurvePoint> points = line(60);
    points[0].weight = 3.0f;  // the first merged point leans towards it
    const std::vector<CurvePoint> merged = smoothFreeCurve(points, 0);
    ASSERT_EQ(merged.size(), 27u);
    // 60 points in 27: the first four take two points each, the fifth three.
    EXPECT_FLOAT_EQ(merged[0].weight, 4.0f);
    EXPECT_FLOAT_EQ(merged[0].x, (3.0f * 0.0f + 4.0f) / 4.0f);
    EXPECT_FLOAT_EQ(merged[1].weight, 2.0f);
    EXPECT_FLOAT_EQ(merged[1].x, 10.0f);
    EXPECT_FLOAT_EQ(merged[4].weight, 3.0f);
    EXPECT_FLOAT_EQ(merged[4].x, 36.0f);
    float total = 0.0f;
    for (const CurvePoint& p : merged) total += p.weight;
    EXPECT_FLOAT_EQ(total, 62.0f);
    // The last one takes the remaining three, 57 to 59.
    EXPECT_FLOAT_EQ(merged.back().weight, 3.0f);
    EXPECT_FLOAT_EQ(merged.back().x, 4.0f * 58);
}

TEST(FreeCurve, CentreWeightedPassPullsInnerPointsTowardsTheirNeighbours) {
    // n = 2, c = 1: the centre weighs 28 - 2 - 1 = 25 times its own weight.
    const std::vector<CurvePoint> knots = smoothFreeCurve({{0, 0, 1}, {10, 27, 1}, {20, 0, 1}}, 1);
    ASSERT_EQ(knots.size(), 3u);
    EXPECT_FLOAT_EQ(knots[1].x, 10.0f);
    EXPECT_FLOAT_EQ(knots[1].y, 25.0f);
    EXPECT_FLOAT_EQ(knots[1].weight, 27.0f);
    EXPECT_FLOAT_EQ(knots[0].y, 0.0f);
    EXPECT_FLOAT_EQ(knots[0].weight, 27.0f);
    EXPECT_FLOAT_EQ(knots[2].weight, 27.0f);
}

TEST(FreeCurve, PairPassesLeave26MinusTheDegreeKnots) {
    // 21 points (n = 20) at degree 10: no centre pass (28 - 20 - 10 < 2),
    // four pair passes.
    const std::vector<CurvePoint> knots = smoothFreeCurve(line(21), 10);
    ASSERT_EQ(knots.size(), 17u);
    EXPECT_FLOAT_EQ(knots[0].x, 8.0f);
    EXPECT_FLOAT_EQ(knots[0].weight, 16.0f);
    for (const CurvePoint& p : knots) EXPECT_FLOAT_EQ(p.y, p.x / 2.0f + 10.0f);
}

TEST(FreeCurve, DegreeZOnManyPointsEndsAsTwoKnotsOnTheLine) {
    for (const int count : {27, 40, 80}) {
        const std::vector<CurvePoint> knots = smoothFreeCurve(line(count), 25);
        ASSERT_EQ(knots.size(), 2u) << count;
        for (const CurvePoint& p : knots) EXPECT_NEAR(p.y, p.x / 2.0f + 10.0f, 1e-3) << count;
        EXPECT_LT(knots[0].x, knots[1].x);
    }
}

}  // namespace
