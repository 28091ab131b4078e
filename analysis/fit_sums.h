#pragma once
// The running sums of one least-squares fit. The values of a point (x, y and
// their logarithms) are float32, as the cells are. Their powers and products
// are formed in float64, where the square or product of two float32 values is
// exact: rounding them to float32 would cost the intercepts of ordinary data
// several digits before the differences of the sums cost more.

#include <cmath>

// Tells apart one, two and three or more different values. A fit whose
// points share one X cannot have a slope (nor a quadratic through fewer than
// three X), and one whose points share one Y has no correlation; the rounded
// sums of such points leave noise instead of the exact zero that would say so.
class DistinctValues {
public:
    void add(float value) {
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
    float first_ = 0.0f;
    float second_ = 0.0f;
    int count_ = 0;
};

// Sums of a straight line fitted to (u, v), where u and v are x or ln x and
// y or ln y depending on the formula.
struct LineSums {
    int n = 0;
    double su = 0.0;
    double suu = 0.0;
    double sv = 0.0;
    double svv = 0.0;
    double suv = 0.0;
    DistinctValues us;
    DistinctValues vs;

    void add(float u, float v) {
        const double du = u;
        const double dv = v;
        ++n;
        us.add(u);
        vs.add(v);
        su += du;
        suu += du * du;
        sv += dv;
        svv += dv * dv;
        suv += du * dv;
    }
};

// The sums of the quadratic: those of the line through (x, y) and the higher
// powers of x.
struct QuadraticSums {
    LineSums line;
    double sx3 = 0.0;
    double sx4 = 0.0;
    double sxxy = 0.0;

    void add(float x, float y) {
        line.add(x, y);
        const double xx = static_cast<double>(x) * x;
        sx3 += xx * x;
        sx4 += xx * xx;
        sxxy += xx * y;
    }
};
