#include "console/value_helpers.h"

#include <cmath>
#include <cstdlib>

#include "document/model/cell_code.h"
#include "document/model/number_text.h"

float CellValue(float value, int storing) {
    return storing != 0 ? cellStore(value) : cellFetch(value);
}

namespace {

// 1, 2, 4, 5 and 10 are the leading digits a scale may use; every other
// digit moves to the nearest of them.
double snapLeadingDigit(double m) {
    const double magnitude = std::fabs(m);
    double snapped = magnitude;
    if (magnitude == 3.0) {
        snapped = 2.0;
    } else if (magnitude == 6.0 || magnitude == 7.0) {
        snapped = 5.0;
    } else if (magnitude > 7.0) {
        snapped = 10.0;
    }
    return m < 0 ? -snapped : snapped;
}

// Scales by 10^e exactly where the power of ten is exact, which keeps a
// decimal half (0.125 to two digits) a half. The scale of a subnormal value
// lies beyond the double range, so it is applied in two steps.
double scaleDown(double value, int e) {
    constexpr int LARGEST_SAFE_POWER = 300;
    if (e < -LARGEST_SAFE_POWER) {
        return value * std::pow(10.0, LARGEST_SAFE_POWER) * std::pow(10.0, -e - LARGEST_SAFE_POWER);
    }
    return e >= 0 ? value / std::pow(10.0, e) : value * std::pow(10.0, -e);
}

}  // namespace

float RoundSignificant(float value, int digits) {
    const bool snapping = digits > 9;
    if (snapping) {
        digits = 1;
    }
    if (value == 0.0f || !std::isfinite(value)) {
        return value;
    }
    // The single-precision logarithm may land just below an integer for a
    // power of ten; m then has one digit more, which the result does not mind.
    const float log10_value = std::log(std::fabs(value)) / std::log(10.0f);
    const int e = static_cast<int>(std::floor(log10_value)) - digits + 1;
    double m = std::nearbyint(scaleDown(value, e));
    if (snapping) {
        m = snapLeadingDigit(m);
    }
    for (int i = 0; i < std::abs(e); ++i) {
        m = e > 0 ? m * 10.0 : m / 10.0;
    }
    return static_cast<float>(m);
}

std::string FormatScientific(double value) {
    if (value == 0.0) {
        return " 0.000   ";
    }
    int e = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // The logarithm can miss a power of ten by one in either direction; the
    // mantissa must come out between 1 and 10.
    if (std::fabs(scaleDown(value, e)) >= 10.0) {
        ++e;
    } else if (std::fabs(scaleDown(value, e)) < 1.0) {
        --e;
    }
    std::string mantissa = numberText(scaleDown(value, e));
    mantissa += mantissa.size() < 4 ? ".0000" : "0000";
    if (e == 0) {
        return mantissa.substr(0, 6);
    }
    const std::string exponent = numberText(e);
    const int ae = std::abs(e);
    const int k = 1 + (ae > 9 ? 1 : 0) + (ae > 99 ? 1 : 0) + (e < 0 ? 1 : 0);
    const int kept = k == 1 ? 6 : 8 - k;
    return mantissa.substr(0, static_cast<std::size_t>(kept)) + "E" +
           exponent.substr(exponent.size() - static_cast<std::size_t>(k));
}
