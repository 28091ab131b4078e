/*
 * Checks the snapshots of the emulated screen: as text, as one attribute code per cell with a
 * cursor line, and as a PNG. Each test draws through the console and graphics calls on the
 * fixture's screen, then reads back what the snapshot functions return or write. Drawing must be
 * finished before a snapshot is taken, since the file test compares the written files with a fresh
 * call.
 */
#include <gtest/gtest.h>
#include <optional>

#include <sstream>
#include <vector>

#include "platform/headless/snap.h"
#include "support/png_picture.h"
#include "tests/platform/screen_fixture.h"
#include "tests/platform/temp_dir.h"

namespace {

// A final newline adds no empty line, but blank lines in between are kept, so the size equals the
// number of screen rows.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

using SnapTest = BlankScreenTest;

TEST_F(SnapTest, TextRowsAreUtf8WithTwoByteCharactersOnceAndNoTrailingBlanks) {
    print_at(1, 1, 7, "ABC   ");
    print_at(2, 5, 4, "漢字ｱ!");
    print_at(25, 79, 7, "Z");
    const std::string text = snap_text();
    // Checked on the raw text because lines_of() gives the same result with or without the last
    // newline.
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = lines_of(text);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "ABC");
    // The u8 prefix fixes the expected bytes as UTF-8 whatever the compiler's execution character
    // set; the cast keeps this valid where such literals are char8_t.
    EXPECT_EQ(lines[1], reinterpret_cast<const char*>(u8"    漢字ｱ!"));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[24], std::string(78, ' ') + "Z");
}

TEST_F(SnapTest, TwentyLineLayoutHasTwentyLines) {
    console_width(80, 20);
    print_at(20, 1, 7, "last");
    const std::vector<std::string> lines = lines_of(snap_text());
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[19], "last");
}

TEST_F(SnapTest, AttributesOneCodeCharacterPerCellAndTheCursorLine) {
    print_at(3, 1, 0, "a");
    print_at(3, 2, 9, "b");
    print_at(3, 3, 15, "漢");  // both halves carry the colour
    print_at(3, 5, 16, "c");
    print_at(3, 6, 31, "d");
    console_locate(12, 34, 1, 12, 15);
    const std::vector<std::string> lines = lines_of(snap_attributes());
    ASSERT_EQ(lines.size(), 26u);
    for (size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(lines[i].size(), 80u) << i;
    }
    // Codes count 0 to 9 and then A to V, so 15 is F, 16 is G and 31 is V. The F appears twice
    // because the kanji fills two cells.
    EXPECT_EQ(lines[2].substr(0, 6), "09FFGV");
    EXPECT_EQ(lines[25], "cursor 12 34 on 12 15");
    console_locate(1, 80, 0, 0, 7);
    EXPECT_EQ(lines_of(snap_attributes()).back(), "cursor 1 80 off 0 7");
}

TEST_F(SnapTest, WritesAllThreeFilesAndAPictureOfTheScreen) {
    TempDir dir;
    gfx_palette(5, 0x5A3);
    gfx_pset(320, 399, 5);
    print_at(1, 1, 2 + 8, " ");
    std::string error;
    ASSERT_TRUE(snap_write(dir.file("s"), error)) << error;
    EXPECT_EQ(read_text_file(dir.file("s.txt")), snap_text());
    EXPECT_EQ(read_text_file(dir.file("s.attr.txt")), snap_attributes());

    const std::optional<Picture> picture = readPng(dir.file("s.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 400);
    // The colour type in the header: 3 is a palette image.
    EXPECT_EQ(read_text_file(dir.file("s.png")).at(25), '\x03');
    const auto pixel = [&](int x, int y) { return picture->at(x, y); };
    // Each 4-bit level is doubled to fill a byte, so A becomes AA.
    EXPECT_EQ(pixel(320, 399), 0xAA5533u);  // green 5, red A, blue 3
    EXPECT_EQ(pixel(0, 0), 0x00FF00u);      // the reverse-video cell
    EXPECT_EQ(pixel(7, 15), 0x00FF00u);
    EXPECT_EQ(pixel(8, 0), pixel(8, 1));  // graphics beside it
}

TEST_F(SnapTest, UnwritablePlaceIsAnError) {
    std::string error;
    EXPECT_FALSE(snap_write("/nonexistent-velna-dir/s", error));
    EXPECT_NE(error, "");
}

}  // namespace
