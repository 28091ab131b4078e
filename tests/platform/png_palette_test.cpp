#include "platform/png_palette.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

struct Decoded {
    bool ok = false;
    int width = 0;
    int height = 0;
    int bit_depth = 0;
    int colour_type = 0;
    std::vector<uint32_t> rgb;
};

Decoded decode(const std::vector<uint8_t>& file) {
    Decoded decoded;
    if (file.size() < 33) return decoded;
    // IHDR follows the signature: length, type, width, height, depth, type.
    decoded.bit_depth = file[24];
    decoded.colour_type = file[25];
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return decoded;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
        decoded.rgb.push_back(static_cast<uint32_t>(bytes[i]) << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
    }
    decoded.ok = true;
    return decoded;
}

std::vector<uint8_t> encode(const PalettePicture& picture, std::string& error) {
    std::vector<uint8_t> file;
    error = png_write_palette(picture, [&file](const uint8_t* bytes, size_t size) {
        file.insert(file.end(), bytes, bytes + size);
        return true;
    });
    return file;
}

// Odd sizes catch rows packed short at the last byte; the colour counts sit
// on both sides of each bit depth's limit.
TEST(PngPalette, RandomPicturesComeBackDotForDotAtTheSmallestDepth) {
    struct Case {
        int colours;
        int width;
        int height;
        int scale;
        int depth;
    };
    const Case cases[] = {{1, 3, 2, 1, 1},     {2, 9, 5, 1, 1},      {3, 7, 3, 2, 2},   {4, 640, 4, 1, 2},
                          {5, 13, 7, 3, 4},    {16, 640, 400, 1, 4}, {16, 11, 5, 8, 4}, {17, 5, 9, 2, 8},
                          {24, 640, 10, 2, 8}, {256, 33, 17, 1, 8}};
    std::mt19937 random(16);
    for (const Case& c : cases) {
        PalettePicture picture;
        picture.width_dots = c.width;
        picture.height_dots = c.height;
        picture.scale = c.scale;
        for (int i = 0; i < c.colours; ++i) picture.palette.push_back(random() & 0xFFFFFF);
        std::vector<uint8_t> indices(static_cast<size_t>(c.width) * c.height);
        for (uint8_t& index : indices) index = static_cast<uint8_t>(random() % c.colours);
        picture.indices = indices.data();
        std::string error;
        const Decoded decoded = decode(encode(picture, error));
        SCOPED_TRACE(c.colours);
        ASSERT_EQ(error, "");
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.colour_type, PNG_COLOR_TYPE_PALETTE);
        EXPECT_EQ(decoded.bit_depth, c.depth);
        ASSERT_EQ(decoded.width, c.width * c.scale);
        ASSERT_EQ(decoded.height, c.height * c.scale);
        int wrong = 0;
        for (int y = 0; y < decoded.height; ++y) {
            for (int x = 0; x < decoded.width; ++x) {
                const uint8_t index = indices[static_cast<size_t>(y / c.scale) * c.width + x / c.scale];
                wrong += decoded.rgb[static_cast<size_t>(y) * decoded.width + x] != picture.palette[index];
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Pictures made the way graphs are: rows of long runs, rows that repeat the
// one above, short bursts of other colours, and edges where a run or a
// repeat stops one byte short of a match or reaches past the longest one.
TEST(PngPalette, RunsAndRepeatedRowsComeBackDotForDot) {
    std::mt19937 random(21);
    for (const int colours : {2, 4, 16, 200}) {
        for (const int width : {1, 3, 9, 517, 640, 2600}) {
            const int height = 37;
            std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
            for (int y = 0; y < height; ++y) {
                uint8_t* row = indices.data() + static_cast<size_t>(y) * width;
                const int kind = static_cast<int>(random() % 4);
                if (y > 0 && kind == 0) {
                    std::copy(row - width, row, row);  // the row above again
                    if (random() % 2 != 0) row[random() % width] = static_cast<uint8_t>(random() % colours);
                    continue;
                }
                int x = 0;
                while (x < width) {
                    const int length = static_cast<int>(random() % (kind == 1 ? 4 : 700)) + 1;
                    const auto colour = static_cast<uint8_t>(random() % colours);
                    for (int k = 0; k < length && x < width; ++k, ++x) row[x] = colour;
                }
            }
            for (const int scale : {1, 3}) {
                PalettePicture picture;
                picture.width_dots = width;
                picture.height_dots = height;
                picture.scale = scale;
                for (int i = 0; i < colours; ++i) picture.palette.push_back(random() & 0xFFFFFF);
                picture.indices = indices.data();
                std::string error;
                const Decoded decoded = decode(encode(picture, error));
                SCOPED_TRACE(::testing::Message()
                             << colours << " colours, " << width << " wide, scale " << scale);
                ASSERT_EQ(error, "");
                ASSERT_TRUE(decoded.ok);
                ASSERT_EQ(decoded.width, width * scale);
                int wrong = 0;
                for (int y = 0; y < decoded.height; ++y) {
                    for (int x = 0; x < decoded.width; ++x) {
                        const uint8_t index = indices[static_cast<size_t>(y / scale) * width + x / scale];
                        wrong +=
                            decoded.rgb[static_cast<size_t>(y) * decoded.width + x] != picture.palette[index];
                    }
                }
                EXPECT_EQ(wrong, 0);
            }
        }
    }
}

TEST(PngPalette, APrintedPageIsOneBitGreyAtItsResolution) {
    const int width = 1001;
    const int height = 23;
    std::vector<uint8_t> dots(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = y; x < width; x += 7 + y) dots[static_cast<size_t>(y) * width + x] = 1;
    }
    const std::string file = png_black_on_white(dots.data(), width, height, 360, 180);
    const std::vector<uint8_t> bytes(file.begin(), file.end());
    const Decoded decoded = decode(bytes);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.colour_type, PNG_COLOR_TYPE_GRAY);
    EXPECT_EQ(decoded.bit_depth, 1);
    ASSERT_EQ(decoded.width, width);
    int wrong = 0;
    for (size_t i = 0; i < dots.size(); ++i)
        wrong += decoded.rgb[i] != (dots[i] != 0 ? 0x000000u : 0xFFFFFFu);
    EXPECT_EQ(wrong, 0);
    // 360 and 180 dots an inch in dots a metre, after the grey's header.
    const size_t at = file.find("pHYs");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(file.substr(at + 4, 9), std::string("\x00\x00\x37\x5d\x00\x00\x1b\xaf\x01", 9));
    EXPECT_EQ(png_black_on_white(dots.data(), 0, height, 360, 180), "");
}

TEST(PngPalette, ASinkThatRefusesOrABadPictureIsAnError) {
    const std::vector<uint8_t> indices(64, 0);
    PalettePicture picture{8, 8, {0xFFFFFF}, indices.data(), 1};
    int calls = 0;
    EXPECT_EQ(png_write_palette(picture,
                                [&calls](const uint8_t*, size_t) {
                                    ++calls;
                                    return false;
                                }),
              "write failed");
    EXPECT_EQ(calls, 1);

    std::string error;
    PalettePicture no_palette = picture;
    no_palette.palette.clear();
    EXPECT_TRUE(encode(no_palette, error).empty());
    EXPECT_NE(error, "");
    PalettePicture too_many = picture;
    too_many.palette.assign(257, 0);
    EXPECT_TRUE(encode(too_many, error).empty());
    EXPECT_NE(error, "");
    PalettePicture no_dots = picture;
    no_dots.width_dots = 0;
    EXPECT_TRUE(encode(no_dots, error).empty());
    EXPECT_NE(error, "");
}

TEST(PngPalette, ColoursAreIndexedInTheOrderTheyFirstAppear) {
    const std::vector<uint32_t> pixels = {7, 7, 3, 7, 9, 3, 0};
    std::vector<uint32_t> palette;
    std::vector<uint8_t> indices;
    ASSERT_TRUE(png_index_colours(pixels.data(), pixels.size(), palette, indices));
    EXPECT_EQ(palette, (std::vector<uint32_t>{7, 3, 9, 0}));
    EXPECT_EQ(indices, (std::vector<uint8_t>{0, 0, 1, 0, 2, 1, 3}));

    std::vector<uint32_t> many(257);
    for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<uint32_t>(i);
    EXPECT_FALSE(png_index_colours(many.data(), many.size(), palette, indices));
    EXPECT_TRUE(png_index_colours(many.data(), 256, palette, indices));
    EXPECT_EQ(palette.size(), 256u);
    EXPECT_EQ(indices[255], 255);

    ASSERT_TRUE(png_index_colours(nullptr, 0, palette, indices));
    EXPECT_EQ(palette.size(), 1u) << "an empty picture still has a colour to write";
}

}  // namespace
