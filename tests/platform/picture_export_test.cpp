#include "platform/picture_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/files_replace.h"
#include "platform/graphics.h"
#include "platform/graphics_record.h"
#include "platform/temp_dir.h"
#include "support/picture_files.h"

namespace {

namespace fs = std::filesystem;

class PictureExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_reset();
        // Distinct, well separated colours, so that any dot of a wrong
        // colour shows.
        const int palette[16] = {0xFFF, 0x00F, 0x0F0, 0xF00, 0x0FF, 0xF0F, 0xFF0, 0x000,
                                 0x777, 0x008, 0x080, 0x800, 0x088, 0x808, 0x880, 0x444};
        for (int i = 0; i < 16; ++i) gfx_palette(i, palette[i]);
    }
    void TearDown() override { gfx_reset(); }

    PictureRequest request(PictureFormat format, int scale = 1) const {
        return PictureRequest{format, scale, picture_current_palette()};
    }
    // The plane as a person sees it, at one dot a pixel.
    static RgbPicture plane() {
        RgbPicture picture;
        picture.width = GFX_WIDTH_DOTS;
        picture.height = GFX_HEIGHT_DOTS;
        for (int i = 0; i < GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS; ++i) {
            picture.dots.push_back(gfx_grb_to_rgb(gfx_palette_value(gfx_pixels()[i])));
        }
        return picture;
    }
    RgbPicture exported(PictureFormat format) {
        const char* names[] = {"p.png", "p.svg", "p.pdf"};
        const std::string file = dir_.file(names[static_cast<int>(format)]);
        EXPECT_EQ(picture_write(file, request(format)), "");
        RgbPicture picture;
        if (format == PictureFormat::Png) {
            EXPECT_TRUE(read_rgb_png(file, picture));
        } else if (format == PictureFormat::Svg) {
            EXPECT_TRUE(rasterise_svg(file, dir_.file("svg.png")));
            EXPECT_TRUE(read_rgb_png(dir_.file("svg.png"), picture));
        } else {
            EXPECT_TRUE(rasterise_pdf(file, dir_.file("pdf")));
            EXPECT_TRUE(read_rgb_png(dir_.file("pdf.png"), picture));
        }
        EXPECT_EQ(picture.width, GFX_WIDTH_DOTS);
        EXPECT_EQ(picture.height, GFX_HEIGHT_DOTS);
        return picture;
    }
    bool rasterisers() const { return tool_available("rsvg-convert") && tool_available("pdftocairo"); }

    TempDir dir_;
};

// Everything on the grid of dots: level and upright lines in every kind of
// style and phase, boxes, fills, clearings, glyphs ORed over lines,
// bitmaps in all three modes, single dots, a paint and clipping.
void drawLevelPicture() {
    gfx_line(10, 10, 300, 10, 1);
    gfx_line(10, 14, 300, 14, 2, LineKind::Line, 0x1111);
    gfx_line(10, 18, 300, 18, 3, LineKind::Line, 0x5555);
    gfx_line(300, 22, 10, 22, 4, LineKind::Line, 0xF0F0);
    gfx_line(10, 26, 300, 26, 5, LineKind::Line, 0x8001);
    gfx_line(320, 10, 320, 200, 6, LineKind::Line, 0xCCCC);
    gfx_line(330, 200, 330, 10, 9, LineKind::Line, 0x7FFE);
    gfx_line(20, 40, 200, 120, 10, LineKind::Box, 0xFF00);
    gfx_line(30, 50, 60, 80, 11, LineKind::FilledBox);
    gfx_line(210, 40, 260, 90, 12, LineKind::Box);
    gfx_paint(230, 60, 13, 12);
    gfx_line(100, 150, 500, 150, 14);
    for (int i = 0; i < 6; ++i) gfx_put_char(100 + 16 * i, 143, static_cast<uint16_t>(0x8341 + i), 1);
    gfx_put_char(200, 143, 'A', 6);
    GfxImage image = gfx_image_make(10, 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 10; ++x) {
            if ((x + y) % 3 != 0) gfx_image_set(image, x, y, (x * 7 + y) % 16);
        }
    }
    gfx_put(400, 40, image, PutMode::Replace);
    gfx_put(405, 43, image, PutMode::Or);
    gfx_put(410, 46, image, PutMode::Xor);
    for (int x = 400; x < 480; x += 3) gfx_pset(x, 70 + x % 7, 15);
    gfx_view(450, 100, 520, 130);
    gfx_line(400, 110, 600, 110, 3);
    gfx_line(460, 0, 460, 399, 2, LineKind::Line, 0x3333);
    gfx_clear_view();
    gfx_line(440, 120, 600, 120, 5);
    gfx_view_reset();
    gfx_line(-5000000, 300, 9000000, 300, 7, LineKind::Line, 0xF0F0);
    gfx_line(600, 390, 600, 390, 8);
}

void drawSlantedPicture() {
    gfx_line(20, 20, 600, 380, 1);
    gfx_line(20, 380, 600, 20, 2, LineKind::Line, 0xF0F0);
    gfx_line(300, 10, 320, 390, 3, LineKind::Line, 0x5555);
    for (int i = 0; i < 60; ++i) {
        const double t = i / 60.0 * 2 * std::numbers::pi;
        gfx_line(100 + i * 8, 200 + static_cast<int>(60 * std::sin(t)), 108 + i * 8,
                 200 + static_cast<int>(60 * std::sin(t + 0.1)), 4);
    }
    gfx_circle(320, 200, 90, 5);
    gfx_circle(320, 200, 40, 6, 0.5, 2.5);
    gfx_circle(150, 100, 30, 9, -0.3, -2.0, 0.5);
    gfx_circle(500, 100, 50, 10, 0, 0, 1.8);
}

TEST_F(PictureExportTest, PngIsThePlaneDotForDotAtEveryScale) {
    drawLevelPicture();
    drawSlantedPicture();
    const RgbPicture want = plane();
    for (const int scale : {1, 3}) {
        const std::string file = dir_.file("scaled.png");
        ASSERT_EQ(picture_write(file, request(PictureFormat::Png, scale)), "");
        RgbPicture got;
        ASSERT_TRUE(read_rgb_png(file, got));
        EXPECT_TRUE(got.colour_mapped);
        ASSERT_EQ(got.width, GFX_WIDTH_DOTS * scale);
        ASSERT_EQ(got.height, GFX_HEIGHT_DOTS * scale);
        int wrong = 0;
        for (int y = 0; y < got.height; ++y) {
            for (int x = 0; x < got.width; ++x) wrong += got.at(x, y) != want.at(x / scale, y / scale);
        }
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
}

TEST_F(PictureExportTest, VectorPicturesOfDotAlignedShapesEqualTheDots) {
    if (!rasterisers()) GTEST_SKIP() << "rsvg-convert or pdftocairo missing";
    drawLevelPicture();
    ASSERT_TRUE(gfx_recording().complete);
    const RgbPicture want = plane();
    for (const PictureFormat format : {PictureFormat::Svg, PictureFormat::Pdf}) {
        const PictureDifference d = compare_pictures(want, exported(format));
        EXPECT_EQ(d.differing, 0) << "format " << static_cast<int>(format);
    }
}

// Slanted lines and ellipses are smoothed by the rasterisers, so their edge
// dots may take a blend; an edge may move by one dot, nothing more.
TEST_F(PictureExportTest, VectorPicturesOfSlantedShapesDifferOnlyAtEdges) {
    if (!rasterisers()) GTEST_SKIP() << "rsvg-convert or pdftocairo missing";
    drawSlantedPicture();
    const RgbPicture want = plane();
    for (const PictureFormat format : {PictureFormat::Svg, PictureFormat::Pdf}) {
        const PictureDifference d = compare_pictures(want, exported(format));
        EXPECT_EQ(d.faults, 0) << "format " << static_cast<int>(format) << ", first at " << d.first_fault_x
                               << "," << d.first_fault_y << std::hex << " dot " << d.first_fault_dot
                               << " raster " << d.first_fault_raster;
        std::printf(
            "slanted shapes, format %d: %d dots blended, %d nearer another colour, each one dot from it\n",
            static_cast<int>(format), d.differing, d.moved);
    }
}

// After a scroll the shapes no longer tell the page; the page's dots do.
TEST_F(PictureExportTest, ScrolledPageIsWrittenFromItsDots) {
    if (!rasterisers()) GTEST_SKIP() << "rsvg-convert or pdftocairo missing";
    drawLevelPicture();
    gfx_scroll(7, -5);
    EXPECT_FALSE(gfx_recording().complete);
    EXPECT_EQ(compare_pictures(plane(), exported(PictureFormat::Svg)).differing, 0);
}

TEST_F(PictureExportTest, RecordFollowsThePagesAndStartsAgainAtAClearing) {
    drawLevelPicture();
    const size_t shapes = gfx_recording().shapes.size();
    ASSERT_GT(shapes, 0u);
    gfx_copy_page(0, 1);
    gfx_clear_all();
    EXPECT_TRUE(gfx_recording().shapes.empty());
    gfx_scroll(1, 1);
    gfx_copy_page(1, 0);
    EXPECT_TRUE(gfx_recording().complete);
    EXPECT_EQ(gfx_recording().shapes.size(), shapes);
}

TEST_F(PictureExportTest, FormatFollowsTheExtensionInAnyCase) {
    EXPECT_EQ(picture_format_for("a.png"), PictureFormat::Png);
    EXPECT_EQ(picture_format_for("DIR.X/A.SVG"), PictureFormat::Svg);
    EXPECT_EQ(picture_format_for("graph.Pdf"), PictureFormat::Pdf);
    EXPECT_EQ(picture_format_for("graph.jpg"), std::nullopt);
    EXPECT_EQ(picture_format_for("png"), std::nullopt);
}

TEST_F(PictureExportTest, FailedWriteLeavesNothingAndKeepsTheOldFile) {
    drawLevelPicture();
    const std::string missing = dir_.file("no/such/dir/p.png");
    EXPECT_NE(picture_write(missing, request(PictureFormat::Png)), "");
    fs::create_directory(dir_.file("taken.svg"));
    const std::string error = picture_write(dir_.file("taken.svg"), request(PictureFormat::Svg));
    EXPECT_NE(error.find("taken.svg"), std::string::npos) << error;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.file("")), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
    EXPECT_NE(picture_write(dir_.file("x.png"), request(PictureFormat::Png, 9)), "");
    EXPECT_FALSE(dir_.exists("x.png"));
}

// The picture grows under a passing name, which no file list shows and
// which a later write clears away when an export was cut short; and like a
// save it replaces the file a symbolic link names, keeping the link.
TEST_F(PictureExportTest, PictureGrowsAsAPassingFileAndKeepsALink) {
    drawLevelPicture();
    std::vector<std::string> passing;
    passing_names_from([&passing] {
        passing.push_back("picture0test");
        return passing.back();
    });
    fs::create_directory(dir_.file("real"));
    std::ofstream(dir_.file("real/g.png")) << "old";
    fs::create_symlink("real/g.png", dir_.file("g.png"));
    const std::string error = picture_write(dir_.file("g.png"), request(PictureFormat::Png));
    passing_names_from({});
    ASSERT_EQ(error, "");
    EXPECT_EQ(passing.size(), 1u);
    EXPECT_TRUE(is_passing_name(".velna-save-" + passing.front()));
    EXPECT_TRUE(fs::is_symlink(dir_.file("g.png")));
    EXPECT_EQ(read_text_file(dir_.file("real/g.png")).substr(1, 3), "PNG");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.file("real")), fs::directory_iterator()), 1);
}

TEST_F(PictureExportTest, ReplacedFileKeepsItsPermissions) {
    const std::string file = dir_.file("kept.pdf");
    std::ofstream(file) << "old";
    ::chmod(file.c_str(), 0640);
    ASSERT_EQ(picture_write(file, request(PictureFormat::Pdf)), "");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(read_text_file(file).substr(0, 5), "%PDF-");
}

}  // namespace
