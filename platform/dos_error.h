#pragma once
// Error numbers of the machine's BASIC run time. File, device and numeric
// failures reach the screens only as one of these numbers, so every module
// compares against the same table.

#include <cstdint>

enum class DosError : int16_t {
    None = 0,
    IllegalFunctionCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    DeviceTimeout = 24,
    DeviceFault = 25,
    OutOfPaper = 27,
    BadFileNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIoError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEnd = 62,
    BadFileName = 64,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DiskNotReady = 71,
    DiskMediaError = 72,
    RenameAcrossDisks = 74,
    PathFileAccessError = 75,
    PathNotFound = 76,
    // Errors raised by the program itself rather than by the run time.
    DirectoryFull = 100,
    NotATextFile = 102,
    SingleDataItem = 103,  // a text file of one column cannot be converted
};

// Maps a host errno value to the number a DOS program would have seen.
DosError dosErrorFromErrno(int errno_value);

inline int16_t dosErrorNumber(DosError e) {
    return static_cast<int16_t>(e);
}
