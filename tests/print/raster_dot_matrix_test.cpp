/*
 * Checks how a picture becomes dot matrix printer data, from the format to single bands to a whole
 * run. The format chosen by the flag word gives the set-up, band header, band height and finish;
 * dotMatrixBand() turns rows of a black-dot plane into one band; RasterDotMatrix() sends set-up,
 * bands and finish to the printer and polls the keyboard once per band. The run tests end the
 * print job before they compare the printer's file.
 */
#include <string>

#include "print/raster_dot_matrix.h"
#include "print_fixture.h"

namespace {

BlackDots planeWith(std::initializer_list<std::pair<int, int>> dots) {
    BlackDots plane{std::vector<uint8_t>(80 * 400, 0)};
    // A row is 80 bytes with the leftmost dot in the top bit: dot (10, 33) is byte 33 * 80 + 1 =
    // 2641, bit 0x20. Dots must lie within 640 by 400, as nothing checks them here.
    for (const auto& [x, y] : dots) plane.bytes[static_cast<std::size_t>(y * 80 + x / 8)] |= 0x80 >> (x % 8);
    return plane;
}

// The escape byte stands in a literal of its own because a hex escape takes in every hex digit
// that follows; written together, the D or A after it would become part of the number.
TEST(DotMatrixFormat, HeadersSetUpAndFinishByteForByte) {
    const DotMatrixFormat full = dotMatrixFormat(1);
    EXPECT_EQ(full.bandHeader,
              "\x1b"
              "S0624");
    EXPECT_EQ(full.setUp,
              "\x1b"
              "N"
              "\x1b"
              "!"
              "\x1b"
              "T16"
              "\x1b"
              "D"
              "\x1b"
              "L000");
    EXPECT_EQ(full.finish,
              "\x1b"
              "M"
              "\x1b"
              "A"
              "\x1b"
              "L000");
    EXPECT_EQ(full.bandHeight_dots, 8);

    // Both reductions of the PC-PR201 print 16-dot bands with a margin of 20.
    for (const int16_t flags : {1 + 4, 1 + 8}) {
        const DotMatrixFormat reduced = dotMatrixFormat(flags);
        EXPECT_EQ(reduced.bandHeader,
                  "\x1b"
                  "I0624");
        EXPECT_EQ(reduced.setUp,
                  "\x1b"
                  "N"
                  "\x1b"
                  "!"
                  "\x1b"
                  "T16"
                  "\x1b"
                  "D"
                  "\x1b"
                  "L020");
        // The finish sets the margin back to 000, so it is the same whether the set-up chose 000
        // or 020.
        EXPECT_EQ(reduced.finish, full.finish);
        EXPECT_EQ(reduced.bandHeight_dots, 16);
    }

    const DotMatrixFormat escP = dotMatrixFormat(2 + 4);
    // The last two numbers are the column count, low byte first: 112 + 2 * 256 = 624.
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
    // The index is (x - 8) * bytes per column + (y - y0) / 8. In the last case that is 2 * 3 + 9 /
    // 8 = 7, and row 1 of that byte, counted from the top bit, is 0x40.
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
        // A band is its header, 624 columns of data and a closing CR LF.
        const std::size_t dataBytes = static_cast<std::size_t>(624 * format.bytesPerColumn);
        ASSERT_EQ(band.size(), format.bandHeader.size() + dataBytes + 2);
        EXPECT_EQ(band.substr(0, format.bandHeader.size()), format.bandHeader);
        EXPECT_EQ(band.substr(band.size() - 2), "\r\n");
        const std::string data = band.substr(format.bandHeader.size(), dataBytes);
        // Every byte is compared, so a stray bit elsewhere fails too. With index -1 no byte
        // matches, and the whole band must be zero.
        for (std::size_t i = 0; i < data.size(); ++i) {
            const int expected = static_cast<int>(i) == c.index ? c.value : 0;
            ASSERT_EQ(static_cast<uint8_t>(data[i]), expected) << "byte " << i;
        }
    }
}

TEST(DotMatrixBand, RowsBelowThePlanePrintWhite) {
    // The plane ends after row 399, so row 400 would start at byte 32000, one past the buffer.
    BlackDots full{std::vector<uint8_t>(80 * 400, 0xFF)};
    const std::string band = dotMatrixBand(full, 396, dotMatrixFormat(1));
    // Rows 396 to 399 black (bits 0 to 3), rows 400 to 403 white.
    EXPECT_EQ(static_cast<uint8_t>(band[6]), 0x0F);
    EXPECT_EQ(static_cast<uint8_t>(band[6 + 623]), 0x0F);
}

class RasterDotMatrixRun : public PrintTest {};

TEST_F(RasterDotMatrixRun, AFullPictureIs51BandsFramedBySetUpAndFinish) {
    // The first dot becomes bit 0 of column 0 in band 0. The second, 399 = 49 * 8 + 7, becomes bit
    // 7 of column 1 in band 49. The third must leave no trace.
    gfx_pset(8, 0, 8);     // black: colour 8
    gfx_pset(9, 399, 15);  // black, in the last row
    gfx_pset(10, 0, 7);    // white: colour 7
    int start = 0;
    int rows = 400;
    RasterDotMatrix(start, rows, 1);
    printer_job_end();

    std::string expected =
        "\x1b"
        "N"
        "\x1b"
        "!"
        "\x1b"
        "T16"
        "\x1b"
        "D"
        "\x1b"
        "L000";
    // Bands start at 0, 8, ... up to 400 itself, so band 50 lies wholly below the plane and is
    // sent white.
    for (int band = 0; band <= 50; ++band) {
        std::string data(624, '\0');
        if (band == 0) data[0] = 0x01;
        if (band == 49) data[1] = static_cast<char>(0x80);
        expected +=
            "\x1b"
            "S0624" +
            data + "\r\n";
    }
    expected +=
        "\x1b"
        "M"
        "\x1b"
        "A"
        "\x1b"
        "L000";
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(app.cancelled, 0);
    EXPECT_EQ(machine.polls, 51);
}

TEST_F(RasterDotMatrixRun, TheWindowIsHeldToThePlane) {
    // From row 300 for 100 rows: bands at 300, 308, ... 396 and 400.
    int start = 300;
    // 300 + 150 would run past row 400, so the rows are cut to 100. Both variables are passed by
    // reference and come back corrected.
    int rows = 150;
    RasterDotMatrix(start, rows, 1);
    EXPECT_EQ(start, 300);
    EXPECT_EQ(rows, 100);
    EXPECT_EQ(machine.polls, 13);

    // A negative start is raised to 0, and the rows are then cut to the full 400.
    int below = -5;
    int many = 900;
    RasterDotMatrix(below, many, 2);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(many, 400);
}

TEST_F(RasterDotMatrixRun, EscBetweenBandsStopsThePictureButSendsTheFinish) {
    // The poll comes before its band: poll 2 drops the A and lets band 2 through, and poll 3 stops
    // the run before band 3, which leaves two bands in the file.
    machine.keysAtPoll[3] = ESC_KEY;
    machine.keysAtPoll[2] = "A";  // any other key is dropped
    int start = 0;
    int rows = 400;
    RasterDotMatrix(start, rows, 2);
    printer_job_end();
    const std::string band = bytes({27, '*', 39, 112, 2}) + std::string(624 * 3, '\0') + "\r\n";
    EXPECT_EQ(printed(), bytes({27, 'l', 22, 27, '3', 24}) + band + band + bytes({27, '2', 27, 'l', 1}));
    EXPECT_EQ(app.cancelled, -1);
    // The ESC was used up by the run, so it cannot reach whatever reads the keyboard next.
    EXPECT_TRUE(key_poll().empty());
}

}  // namespace
