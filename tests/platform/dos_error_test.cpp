#include "platform/dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

struct ErrnoCase {
    int errno_value;
    int dos_number;
};

TEST(DosErrorFromErrno, HostFailuresBecomeTheNumbersTheScreensTellApart) {
    const ErrnoCase cases[] = {
        {0, 0},          {ENOENT, 53}, {ENOTDIR, 76}, {ELOOP, 76},     {EACCES, 70},       {EPERM, 70},
        {EROFS, 70},     {ENOSPC, 61}, {EDQUOT, 61},  {EFBIG, 61},     {ENAMETOOLONG, 64}, {EISDIR, 75},
        {ENOTEMPTY, 75}, {EBUSY, 75},  {EEXIST, 58},  {EXDEV, 74},     {EMFILE, 67},       {ENFILE, 67},
        {EBADF, 52},     {ENOMEM, 7},  {EIO, 72},     {ENOMEDIUM, 71}, {ENXIO, 68},        {ENODEV, 68},
        {ETIMEDOUT, 24}, {EPROTO, 57},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dosErrorNumber(dosErrorFromErrno(c.errno_value)), c.dos_number)
            << "errno " << c.errno_value;
    }
}

}  // namespace
