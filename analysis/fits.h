#pragma once
// The five fits of every series in use, the formula that fits each best, the
// value of a fitted formula at a given x, and what a statistician asks of a
// fit beyond its coefficients.

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/calculation.h"
#include "document/model/app_state.h"
#include "document/model/document.h"

// The points of one least-squares fit and the sums of their deviations about
// the means. Raw power sums of data far from zero cancel: with X near 100000
// the sums of x^4 reach 1E+21, and their differences keep nothing of a
// parabola that float64 could still resolve. Deviations from the means keep
// every digit the cells have. The points are held in float64: the cells are
// float32, so their values and logarithms are exact or as exact as float64
// can give them, and the logarithms of values far from 1 must not be cut to
// float32 either, where ln 1000000 and ln 1000002 lie only a few units of the
// last place apart.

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
    // Room for as many points as the series has rows, taken at once.
    void reserve(int points) {
        if (points <= 0) return;
        u_.reserve(static_cast<size_t>(points));
        v_.reserve(static_cast<size_t>(points));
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

// The least-squares line v = A + B u through already transformed values,
// with its correlation coefficient, from the sums of deviations about the
// means.

// status -1 (no usable point) gives A = B = r = 0. Otherwise a and b are
// assigned unless their computation faults, in which case they keep their
// values; the result tells whether both were assigned.
bool fitLine(const LineSums& sums, int16_t status, double& a, double& b, float& r, CalcTrap& trap);

// Clips a computed r the way the line fits do: beyond 2 it is nonsense from
// rounding and becomes 0; between 1 and 2 it is a rounded ±1.
float clipLineR(float r);

// The least-squares parabola y = A x^2 + B x + C of one series, and its
// correlation coefficient: the correlation of y with u = (x + h/2)^2, h = B/A,
// the variable in which the parabola is a straight line. That is the
// multiple correlation of the fit, signed by A.

// The parabola through points (x, y), solved on x centred on its mean and
// scaled to at most 1 in orthogonal polynomials, so that no power sums of the
// raw x are ever formed, and brought back to the form A x^2 + B x + C. The
// standard errors follow from the same basis, where the three coefficients
// are independent.
struct QuadraticSolution {
    bool solvable = false;  // three or more different X
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double r = 0.0;
    bool squareTermVanishes = false;  // the parabola is the line itself
    double rSquared = 0.0;
    double residualSumOfSquares = 0.0;
    // Per unit of residual standard deviation: multiplied by it they are the
    // standard errors of A, B and C.
    double unitErrorA = 0.0;
    double unitErrorB = 0.0;
    double unitErrorC = 0.0;
};

QuadraticSolution solveQuadratic(const FitPoints& xy);

// Needs the linear fit of the series already in the document: points on a
// straight line take its coefficients. Returns whether A, B and C were all
// assigned.
bool fitQuadratic(Document& d, int p, const FitPoints& xy, CalcTrap& trap);

// The points of every fit of one series; which rows each fit takes follows
// from the logarithms it needs.
struct SeriesPoints {
    FitPoints linear;       // every row with X and Y: (x, y), also the quadratic's
    FitPoints exponential;  // y > 0: (x, ln y)
    FitPoints logarithmic;  // x > 0: (ln x, y)
    FitPoints power;        // x > 0 and y > 0: (ln x, ln y)

    // The points of line fit k (1 to 4) and of the quadratic (5).
    const FitPoints& of(int k) const;
};

SeriesPoints seriesPoints(const Document& d, int p);

// Clears pointCount and fitStatus of series 1 to 6, then fits series 1 to
// seriesCount. A fit whose coefficients could not be computed because of a
// numeric fault is marked not computable (fitStatus -1) and keeps its old
// coefficients, so that nothing shows or uses them as results of this table.
void computeFits(Document& d, CalcTrap& trap);

// The formula that fits each series best: the largest |r| among the
// computable fits, the lower formula number on a tie.
void chooseBestFormulas(Document& d);

// Formula k of series p at x, computed in float64 from the stored
// coefficients, for the results, the estimates, the graph and the printouts.
// An unknown formula has no value, and neither has one that faults (ln x of
// x <= 0 for formulas 3 and 4, a result beyond the float32 range); the fault
// is recorded in errorFlag and errorCode, which callers test afterwards.
std::optional<float> evaluateFit(int p, int k, double x, const Document& d = doc, AppState& state = app);

// What a statistician asks of a fit beyond its coefficients: the standard
// errors of the coefficients, the residual standard deviation and R^2, each
// on the scale the fit is made on (ln y for the exponential, ln x for the
// logarithmic, both for the power fit). Worked out from the table's points
// the way the calculation fits them; no I/O.
struct FitDetails {
    int pointCount = 0;     // the rows this fit takes
    bool computed = false;  // enough different X for its coefficients
    // Not a number where the points cannot tell: a residual needs more
    // points than coefficients, R^2 needs Y that are not all equal.
    double r = 0.0;
    double rSquared = 0.0;
    double seA = 0.0;
    double seB = 0.0;
    double seC = 0.0;  // the quadratic's only
    double residualSd = 0.0;
};

// Formula k (1 to 5) of series p of the document's table.
FitDetails fitDetails(const Document& d, int p, int k);
