#include <string>

#include "print/raster_lips.h"
#include "print_fixture.h"

namespace {

TEST(LipsImage, StartAndEndBySize) {
    struct Case {
        int size;
        int rowCount;
        std::string start;
        std::string end;
    };
    const Case cases[] = {
        {0, 400, "\x1b[0`\x1b[78;400;80&u", "\x1b[1`\x1b[32e"},
        {1, 385, "\x1b[13`\x1b[78;385;120&u", "\x1b[1`\x1b[21e"},
        {2, 40, "\x1b[26`\x1b[78;40;240&u", "\x1b[1`\x1b[3e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(lipsImageStart(c.size, c.rowCount), c.start);
        EXPECT_EQ(lipsImageEnd(c.size, c.rowCount), c.end);
    }
}

TEST(LipsImage, ARowIsThe78BytesOfTheWindow) {
    BlackDots plane{std::vector<uint8_t>(80 * 400, 0)};
    for (int i = 0; i < 80; ++i)
        plane.bytes[static_cast<std::size_t>(80 * 5 + i)] = static_cast<uint8_t>(i + 1);
    const std::string row = lipsRow(plane, 5);
    ASSERT_EQ(row.substr(0, 9), "\x1b[78;78.r");
    ASSERT_EQ(row.size(), 9u + 78u);
    // Plane bytes 1 to 78: dots 8 to 631, the first and last eight left out.
    for (int i = 0; i < 78; ++i) EXPECT_EQ(static_cast<uint8_t>(row[9 + static_cast<std::size_t>(i)]), i + 2);
}

class RasterLipsRun : public PrintTest {};

TEST_F(RasterLipsRun, AShortVerticalAxisSends385Rows) {
    gfx_pset(8, 384, 9);  // black, in the last row sent
    gfx_pset(8, 385, 9);  // below the picture
    int start = 0;
    int rows = 384;
    RasterLips(start, rows, 3);
    printer_job_end();
    std::string expected = "\x1b[0`\x1b[78;385;80&u";
    for (int y = 0; y <= 384; ++y) {
        std::string data(78, '\0');
        if (y == 384) data[0] = static_cast<char>(0x80);
        expected += "\x1b[78;78.r" + data;
    }
    expected += "\x1b[1`\x1b[31e";
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(machine.polls, 385);
}

TEST_F(RasterLipsRun, TheBandUnderThePictureEndsAtTheLastRow) {
    int start = 360;
    int rows = 40;
    RasterLips(start, rows, 3 + 8);
    printer_job_end();
    const std::string out = printed();
    EXPECT_EQ(out.substr(0, 18), "\x1b[26`\x1b[78;40;240&u");
    EXPECT_EQ(machine.polls, 40);
}

TEST_F(RasterLipsRun, EscStopsAfterTheCurrentRow) {
    machine.keysAtPoll[2] = ESC_KEY;
    int start = 0;
    int rows = 400;
    RasterLips(start, rows, 3 + 4);
    printer_job_end();
    const std::string row = "\x1b[78;78.r" + std::string(78, '\0');
    EXPECT_EQ(printed(), "\x1b[13`\x1b[78;400;120&u" + row + "\x1b[1`\x1b[22e");
    EXPECT_EQ(app.cancelled, -1);
}

}  // namespace
