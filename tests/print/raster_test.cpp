#include <string>

#include "print/raster.h"
#include "print_fixture.h"

namespace {

BlackDots planeWith(std::initializer_list<std::pair<int, int>> dots) {
    BlackDots plane{std::vector<uint8_t>(80 * 400, 0)};
    for (const auto& [x, y] : dots) plane.bytes[static_cast<std::size_t>(y * 80 + x / 8)] |= 0x80 >> (x % 8);
    return plane;
}

// The PC-PR201's set-up up to its left margin, and its finish.
const std::string PR201_SET_UP = bytes({27, 'N', 27, '!', 27, 'T', '1', '6', 27, 'D', 27, 'L'});
const std::string PR201_FINISH = bytes({27, 'M', 27, 'A', 27, 'L', '0', '0', '0'});

TEST(DotMatrixFormat, HeadersSetUpAndFinishByteForByte) {
    const DotMatrixFormat full = dotMatrixFormat(1);
    EXPECT_EQ(full.bandHeader, bytes({27, 'S', '0', '6', '2', '4'}));
    EXPECT_EQ(full.setUp, PR201_SET_UP + "000");
    EXPECT_EQ(full.finish, PR201_FINISH);
    EXPECT_EQ(full.bandHeight_dots, 8);

    // Both reductions of the PC-PR201 print 16-dot bands with a margin of 20.
    for (const int16_t flags : {1 + 4, 1 + 8}) {
        const DotMatrixFormat reduced = dotMatrixFormat(flags);
        EXPECT_EQ(reduced.bandHeader, bytes({27, 'I', '0', '6', '2', '4'}));
        EXPECT_EQ(reduced.setUp, PR201_SET_UP + "020");
        EXPECT_EQ(reduced.finish, PR201_FINISH);
        EXPECT_EQ(reduced.bandHeight_dots, 16);
    }

    const DotMatrixFormat escP = dotMatrixFormat(2 + 4);
    EXPECT_EQ(escP.bandHeader, bytes({27, '*', 39, 112, 2}));
    EXPECT_EQ(escP.setUp, bytes({27, 'l', 22, 27, '3', 24}));
    EXPECT_EQ(escP.finish, bytes({27, '2', 27, 'l', 1}));
    EXPECT_EQ(escP.bandHeight_dots, 24);
}

struct DotCase {
    int16_t flags;
    int x, y;   // the one black dot
    int y0;     // the band
    int index;  // where its bit lands in the band's data, -1 nowhere
    int value;
};

TEST(DotMatrixBand, EachDotLandsInItsColumnByteAndBit) {
    const DotCase cases[] = {
        // PC-PR201 full size: one byte a column, top dot in bit 0.
        {1, 8, 0, 0, 0, 0x01},
        {1, 8, 7, 0, 0, 0x80},
        {1, 631, 13, 8, 623, 0x20},
        {1, 7, 0, 0, -1, 0},    // left of the window
        {1, 632, 0, 0, -1, 0},  // right of it
        {1, 8, 8, 0, -1, 0},    // in the next band
        // Reduced: two bytes a column, the second one for rows 8 to 15.
        {1 + 4, 8, 9, 0, 1, 0x02},
        {1 + 4, 9, 0, 0, 2, 0x01},
        // ESC/P: three bytes a column, top dot in bit 7.
        {2, 8, 0, 0, 0, 0x80},
        {2, 8, 23, 0, 2, 0x01},
        {2, 10, 33, 24, 7, 0x40},
    };
    for (const DotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " (" << c.x << "," << c.y << ")");
        const DotMatrixFormat format = dotMatrixFormat(c.flags);
        const std::string band = dotMatrixBand(planeWith({{c.x, c.y}}), c.y0, format);
        const std::size_t dataBytes = static_cast<std::size_t>(624 * format.bytesPerColumn);
        ASSERT_EQ(band.size(), format.bandHeader.size() + dataBytes + 2);
        EXPECT_EQ(band.substr(0, format.bandHeader.size()), format.bandHeader);
        EXPECT_EQ(band.substr(band.size() - 2), "\r\n");
        const std::string data = band.substr(format.bandHeader.size(), dataBytes);
        for (std::size_t i = 0; i < data.size(); ++i) {
            const int expected = static_cast<int>(i) == c.index ? c.value : 0;
            ASSERT_EQ(static_cast<uint8_t>(data[i]), expected) << "byte " << i;
        }
    }
}

TEST(DotMatrixBand, RowsBelowThePlanePrintWhite) {
    BlackDots full{std::vector<uint8_t>(80 * 400, 0xFF)};
    const std::string band = dotMatrixBand(full, 396, dotMatrixFormat(1));
    // Rows 396 to 399 black (bits 0 to 3), rows 400 to 403 white.
    EXPECT_EQ(static_cast<uint8_t>(band[6]), 0x0F);
    EXPECT_EQ(static_cast<uint8_t>(band[6 + 623]), 0x0F);
}

class RasterDotMatrixRun : public PrintTest {};

TEST_F(RasterDotMatrixRun, AFullPictureIs51BandsFramedBySetUpAndFinish) {
    gfx_pset(8, 0, 8);     // black: colour 8
    gfx_pset(9, 399, 15);  // black, in the last row
    gfx_pset(10, 0, 7);    // white: colour 7
    RasterDotMatrix(0, 400, 1);
    printer_job_end();

    std::string expected = PR201_SET_UP + "000";
    for (int band = 0; band <= 50; ++band) {
        std::string data(624, '\0');
        if (band == 0) data[0] = 0x01;
        if (band == 49) data[1] = static_cast<char>(0x80);
        expected += bytes({27, 'S', '0', '6', '2', '4'}) + data + "\r\n";
    }
    expected += PR201_FINISH;
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(app.cancelled, 0);
    EXPECT_EQ(machine.polls, 51);
}

TEST_F(RasterDotMatrixRun, TheWindowIsHeldToThePlane) {
    // From row 300 for 100 rows: bands at 300, 308, ... 396 and 400.
    RasterDotMatrix(300, 150, 1);
    EXPECT_EQ(machine.polls, 13);
}

TEST_F(RasterDotMatrixRun, AWindowAboveThePlaneStartsAtItsFirstRow) {
    // ESC/P bands at 0, 24, ... 384; the first holds the dot of row 0 in
    // its top bit.
    gfx_pset(8, 0, 8);
    RasterDotMatrix(-5, 900, 2);
    printer_job_end();
    EXPECT_EQ(machine.polls, 17);
    const std::string setUpAndHeader = bytes({27, 'l', 22, 27, '3', 24, 27, '*', 39, 112, 2});
    EXPECT_EQ(printed().substr(0, setUpAndHeader.size() + 1), setUpAndHeader + bytes({0x80}));
}

TEST_F(RasterDotMatrixRun, EscBetweenBandsStopsThePictureButSendsTheFinish) {
    machine.keysAtPoll[3] = ESC_KEY;
    machine.keysAtPoll[2] = "A";  // any other key is dropped
    RasterDotMatrix(0, 400, 2);
    printer_job_end();
    const std::string band = bytes({27, '*', 39, 112, 2}) + std::string(624 * 3, '\0') + "\r\n";
    EXPECT_EQ(printed(), bytes({27, 'l', 22, 27, '3', 24}) + band + band + bytes({27, '2', 27, 'l', 1}));
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_TRUE(key_poll().empty());
}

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
    RasterLips(0, 384, 3);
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
    RasterLips(360, 40, 3 + 8);
    printer_job_end();
    const std::string out = printed();
    EXPECT_EQ(out.substr(0, 18), "\x1b[26`\x1b[78;40;240&u");
    EXPECT_EQ(machine.polls, 40);
}

TEST_F(RasterLipsRun, EscStopsAfterTheCurrentRow) {
    machine.keysAtPoll[2] = ESC_KEY;
    RasterLips(0, 400, 3 + 4);
    printer_job_end();
    const std::string row = "\x1b[78;78.r" + std::string(78, '\0');
    EXPECT_EQ(printed(), "\x1b[13`\x1b[78;400;120&u" + row + "\x1b[1`\x1b[22e");
    EXPECT_EQ(app.cancelled, -1);
}

}  // namespace
