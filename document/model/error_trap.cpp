#include "document/model/error_trap.h"

#include <new>

void clearError(AppState& state) {
    state.errorFlag = 0;
}

void trapError(DosError error, AppState& state) {
    if (error == DosError::None) {
        return;
    }
    if (error == DosError::OutOfMemory) {
        throw std::bad_alloc();
    }
    state.errorFlag = -1;
    state.errorCode = dosErrorNumber(error);
}
