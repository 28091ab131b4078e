#pragma once
// The calculation the table still owes: fits, best formulas, statistics and
// graph presets, each when its bit of recalcFlags is set, in that order; and
// the numeric fault trap every step of it assigns through.

#include <cmath>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"

// Works off state.recalcFlags on the document, then clears the flags and
// errorFlag: a numeric fault only leaves its target as it was and is never
// reported to the user. No screen output.
void calculateOwed(Document& d, AppState& state);

// The numeric fault trap of the calculation. Floating point here does not
// stop on an overflow, a division by zero or a logarithm out of its domain,
// so every assignment that can fail goes through the trap: a result that is
// not finite, or that a float32 target cannot hold, is not assigned (the
// target keeps its value), the fault is recorded in errorFlag and errorCode,
// and the calculation goes on with its next step.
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
