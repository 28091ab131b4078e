#include "shell/start_file_name.h"

#include <gtest/gtest.h>

TEST(StartFileName, PathAndFileNameOfTheNamedFile) {
    const struct {
        const char* text;
        const char* path;
        bool bareName;
        bool fits;
        const char* fileName;
    } cases[] = {
        {"DEMO1", "DEMO1.QD3", true, true, "DEMO1   .QD3"},
        {"DEMO1.QD3", "DEMO1.QD3", true, true, "DEMO1   .QD3"},
        {"DATA.TXT", "DATA.TXT", true, true, "DATA    .TXT"},
        {"ABCDEFGH", "ABCDEFGH.QD3", true, true, "ABCDEFGH.QD3"},
        {"B:DEMO1", "B:DEMO1.QD3", false, true, "DEMO1   .QD3"},
        {"B:\\DATA\\DEMO1", "B:\\DATA\\DEMO1.QD3", false, true, "DEMO1   .QD3"},
        {"\\DATA\\X.Q", "\\DATA\\X.Q", false, true, "X       .Q"},
        {"..\\DEMO1", "..\\DEMO1.QD3", false, true, "DEMO1   .QD3"},
        {"OLD.DIR\\DEMO1", "OLD.DIR\\DEMO1.QD3", false, true, "DEMO1   .QD3"},
        {"LONGER.QDATA", "LONGER.QDATA", true, true, "LONGER  .QDA"},
        {"ABCDEFGHI", "ABCDEFGHI.QD3", true, false, ""},
        {"A:\\TOOLONGNAME.QD3", "A:\\TOOLONGNAME.QD3", false, false, ""},
        // "ソ" ends in the byte of "\", which must not split the name there.
        {"ソ1", "ソ1.QD3", true, true, "ソ1     .QD3"},
    };
    for (const auto& c : cases) {
        const StartFileName result = startFileName(c.text);
        EXPECT_EQ(result.path, c.path) << c.text;
        EXPECT_EQ(result.bareName, c.bareName) << c.text;
        EXPECT_EQ(result.fits, c.fits) << c.text;
        if (c.fits) {
            EXPECT_EQ(result.fileName, c.fileName) << c.text;
        }
    }
}
