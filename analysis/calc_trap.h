#pragma once
// The numeric fault trap of the calculation. Floating point here does not
// stop on an overflow, a division by zero or a logarithm out of its domain,
// so every assignment that can fail goes through the trap: a result that is
// not finite, or that a float32 target cannot hold, is not assigned (the
// target keeps its value), the fault is recorded in errorFlag and errorCode,
// and the calculation goes on with its next step.

#include <cmath>
#include <limits>

#include "document/model/app_state.h"
#include "document/model/error_trap.h"

class CalcTrap {
public:
    explicit CalcTrap(AppState& state) : state_(state) {}

    void fault(DosError error) {
        ++faults_;
        trapError(error, state_);
    }

    bool assign(double& target, double value) {
        if (!std::isfinite(value)) {
            fault(DosError::Overflow);
            return false;
        }
        target = value;
        return true;
    }

    bool assign(float& target, double value) {
        const float narrowed = static_cast<float>(value);
        if (!std::isfinite(value) || !std::isfinite(narrowed)) {
            fault(DosError::Overflow);
            return false;
        }
        target = narrowed;
        return true;
    }

    template <typename Real>
    bool assignQuotient(Real& target, double numerator, double denominator) {
        if (denominator == 0.0) {
            fault(DosError::DivisionByZero);
            return false;
        }
        return assign(target, numerator / denominator);
    }

    int faults() const { return faults_; }

private:
    AppState& state_;
    int faults_ = 0;
};

// The sign of r as the presets count it: -1, 0 or +1.
inline int signOf(double value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}
