#pragma once
// The points of one least-squares fit and the sums of their deviations about
// the means. Raw power sums of data far from zero cancel: with X near 100000
// the sums of x^4 reach 1E+21, and their differences keep nothing of a
// parabola that float64 could still resolve. Deviations from the means keep
// every digit the cells have. The points are held in float64: the cells are
// float32, so their values and logarithms are exact or as exact as float64
// can give them, and the logarithms of values far from 1 must not be cut to
// float32 either, where ln 1000000 and ln 1000002 lie only a few units of the
// last place apart.

#include <vector>

// Tells apart one, two and three or more different values. A fit whose
// points share one X cannot have a slope (nor a quadratic through fewer than
// three X), and one whose points share one Y has no correlation; the rounded
// deviations of such points leave noise instead of the exact zero that would
// say so.
class DistinctValues {
public:
    void add(double value) {
        if (count_ == 0) {
            first_ = value;
            count_ = 1;
        } else if (count_ == 1 && value != first_) {
            second_ = value;
            count_ = 2;
        } else if (count_ == 2 && value != first_ && value != second_) {
            count_ = 3;
        }
    }
    int count() const { return count_; }

private:
    double first_ = 0.0;
    double second_ = 0.0;
    int count_ = 0;
};

// The centred sums of a straight line fitted to (u, v), where u and v are x
// or ln x and y or ln y depending on the formula.
struct LineSums {
    int n = 0;
    double meanU = 0.0;
    double meanV = 0.0;
    double suu = 0.0;  // sum of (u - mean u)^2
    double svv = 0.0;  // sum of (v - mean v)^2
    double suv = 0.0;  // sum of (u - mean u)(v - mean v)
    DistinctValues us;
    DistinctValues vs;
};

// The points of one fit, in the order of the rows.
class FitPoints {
public:
    void add(double u, double v) {
        u_.push_back(u);
        v_.push_back(v);
        us_.add(u);
        vs_.add(v);
    }
    int count() const { return static_cast<int>(u_.size()); }
    const std::vector<double>& u() const { return u_; }
    const std::vector<double>& v() const { return v_; }
    const DistinctValues& distinctU() const { return us_; }
    const DistinctValues& distinctV() const { return vs_; }

    // The mean of u, corrected once by the mean of the deviations it leaves:
    // the rounding of a long sum is then gone from it as well.
    double meanU() const { return refinedMean(u_); }
    double meanV() const { return refinedMean(v_); }

    LineSums sums() const {
        LineSums s;
        s.n = count();
        s.us = us_;
        s.vs = vs_;
        if (s.n == 0) {
            return s;
        }
        s.meanU = meanU();
        s.meanV = meanV();
        for (std::size_t i = 0; i < u_.size(); ++i) {
            const double du = u_[i] - s.meanU;
            const double dv = v_[i] - s.meanV;
            s.suu += du * du;
            s.svv += dv * dv;
            s.suv += du * dv;
        }
        return s;
    }

private:
    static double refinedMean(const std::vector<double>& values) {
        if (values.empty()) {
            return 0.0;
        }
        const double n = static_cast<double>(values.size());
        double sum = 0.0;
        for (const double value : values) {
            sum += value;
        }
        const double mean = sum / n;
        double residue = 0.0;
        for (const double value : values) {
            residue += value - mean;
        }
        return mean + residue / n;
    }

    std::vector<double> u_;
    std::vector<double> v_;
    DistinctValues us_;
    DistinctValues vs_;
};
