#include <gtest/gtest.h>

#include "shell/program.h"

namespace {

TEST(RecoveryCopyName, TheDocumentsNameThenTheClockThenATryNumber) {
    const struct {
        const char* fileName;
        const char* date;
        const char* time;
        int attempt;
        const char* name;
    } cases[] = {
        {"NEW_FILE.QD3", "2024/01/02", "09:05:30", 1, "NEW_FILE-20240102-090530.QD3"},
        {"DEMO1   .QD3", "1999/12/31", "23:59:59", 1, "DEMO1-19991231-235959.QD3"},
        {"DEMO1   .DAT", "1999/12/31", "23:59:59", 2, "DEMO1-19991231-235959-2.QD3"},
        {"データ  .QD3", "2024/01/02", "00:00:00", 1, "データ-20240102-000000.QD3"},
        {"        .QD3", "2024/01/02", "00:00:00", 1, "NEW_FILE-20240102-000000.QD3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(recoveryCopyName(text12(c.fileName), c.date, c.time, c.attempt), c.name) << c.fileName;
    }
}

}  // namespace
