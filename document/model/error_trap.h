#pragma once
// How failures of file, device and numeric operations reach the screens.
// A screen clears the flag before an operation that can fail; when the
// operation fails it hands its DOS error number to the handler of its module,
// which records it in errorFlag and errorCode, and the screen carries on with
// its next step and chooses its message by errorCode afterwards. Each module
// keeps one handler; the ones that need nothing special call trapError.
//
// Out of memory is never absorbed: the run cannot go on sensibly without the
// memory it asked for, so the handler ends the program with std::bad_alloc.

#include "document/model/app_state.h"
#include "platform/dos_error.h"

void clearError(AppState& state = app);

// Records a failure; DosError::None records nothing.
void trapError(DosError error, AppState& state = app);

inline bool errorRaised(const AppState& state = app) {
    return state.errorFlag != 0;
}
