#include "platform/dos_error.h"

#include <cerrno>

DosError dosErrorFromErrno(int errno_value) {
    switch (errno_value) {
        case 0:
            return DosError::None;
        case ENOENT:
            return DosError::FileNotFound;
        case ENOTDIR:
        case ELOOP:
            return DosError::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return DosError::PermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return DosError::DiskFull;
        case ENAMETOOLONG:
        case EILSEQ:
            return DosError::BadFileName;
        case EISDIR:
        case ENOTEMPTY:
        case EBUSY:
        case ETXTBSY:
            return DosError::PathFileAccessError;
        case EEXIST:
            return DosError::FileAlreadyExists;
        case EXDEV:
            return DosError::RenameAcrossDisks;
        case EMFILE:
        case ENFILE:
            return DosError::TooManyFiles;
        case EBADF:
            return DosError::BadFileNumber;
        case ENOMEM:
            return DosError::OutOfMemory;
        case EIO:
            return DosError::DiskMediaError;
        case ENOMEDIUM:
            return DosError::DiskNotReady;
        case ENXIO:
        case ENODEV:
            return DosError::DeviceUnavailable;
        case ETIMEDOUT:
            return DosError::DeviceTimeout;
        default:
            // Anything the DOS run time had no name for is at least an I/O
            // failure of some device; screens show its number.
            return DosError::DeviceIoError;
    }
}
