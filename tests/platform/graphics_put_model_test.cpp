// Bitmaps and glyphs are put a byte of the image at a time; here they are
// checked against the plainest model, which takes the image dot by dot, on
// random bitmaps, positions, views, modes and pictures under them. Both the
// plane and the record of shapes must come out as the model says.

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "platform/font.h"
#include "platform/graphics_record.h"
#include "tests/platform/graphics_test_support.h"

namespace {

struct RecordedDot {
    int x = 0;
    int y = 0;
    int colour = 0;
    bool operator==(const RecordedDot&) const = default;
};

struct Model {
    std::vector<uint8_t> plane;
    std::vector<RecordedDot> dots;  // in drawing order
    // Fills the put leaves in the record, as left, top, right, bottom.
    std::vector<std::tuple<int, int, int, int>> fills;
};

struct Clip {
    int left = 0;
    int top = 0;
    int right = GFX_WIDTH_DOTS - 1;
    int bottom = GFX_HEIGHT_DOTS - 1;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

Model plane_now() {
    Model model;
    model.plane.assign(gfx_pixels(), gfx_pixels() + GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS);
    return model;
}

Model put_model(int x, int y, const GfxImage& image, PutMode mode, const Clip& clip) {
    Model model = plane_now();
    int left = GFX_WIDTH_DOTS, top = GFX_HEIGHT_DOTS, right = -1, bottom = -1;
    for (int r = 0; r < image.height_dots; ++r) {
        for (int c = 0; c < image.width_dots; ++c) {
            const int colour = gfx_image_get(image, c, r);
            if (colour < 0 || !clip.contains(x + c, y + r)) continue;
            left = std::min(left, x + c), top = std::min(top, y + r);
            right = std::max(right, x + c), bottom = std::max(bottom, y + r);
            uint8_t& dot = model.plane[static_cast<size_t>((y + r) * GFX_WIDTH_DOTS + x + c)];
            if (mode == PutMode::Replace) dot = static_cast<uint8_t>(colour);
            if (mode == PutMode::Or) dot = static_cast<uint8_t>(dot | colour);
            if (mode == PutMode::Xor) dot = static_cast<uint8_t>(dot ^ colour);
            if (colour != 0) model.dots.push_back({x + c, y + r, dot});
        }
    }
    if (mode == PutMode::Replace && right >= left) model.fills.emplace_back(left, top, right, bottom);
    return model;
}

Model glyph_model(int x, int y, uint16_t code, int colour, const Clip& clip) {
    Model model = plane_now();
    const Glyph glyph = font_glyph(code);
    const int row_bytes = glyph.width_dots / 8;
    for (int r = 0; r < FONT_HEIGHT_DOTS; ++r) {
        for (int c = 0; c < glyph.width_dots; ++c) {
            const bool set = (glyph.rows[r * row_bytes + c / 8] >> (7 - c % 8)) & 1;
            if (!set || !clip.contains(x + c, y + r)) continue;
            uint8_t& dot = model.plane[static_cast<size_t>((y + r) * GFX_WIDTH_DOTS + x + c)];
            dot = static_cast<uint8_t>(dot | (colour & 15));
            model.dots.push_back({x + c, y + r, dot});
        }
    }
    return model;
}

// What the put added to the record, its runs taken apart into dots; runs
// next to each other in one colour must have been joined.
Model recorded_since(size_t first_shape) {
    Model model = plane_now();
    const std::vector<GfxShape>& shapes = gfx_recording().shapes;
    for (size_t i = first_shape; i < shapes.size(); ++i) {
        const GfxShape& shape = shapes[i];
        if (shape.kind == GfxShapeKind::Fill) {
            model.fills.emplace_back(static_cast<int>(shape.x1), static_cast<int>(shape.y1),
                                     static_cast<int>(shape.x2), static_cast<int>(shape.y2));
            EXPECT_EQ(shape.colour, 0);
            continue;
        }
        EXPECT_EQ(shape.kind, GfxShapeKind::Dots);
        for (size_t k = 0; k < shape.runs.size(); ++k) {
            const GfxDotRun& run = shape.runs[k];
            if (k > 0) {
                const GfxDotRun& before = shape.runs[k - 1];
                EXPECT_FALSE(before.y == run.y && before.colour == run.colour && before.right + 1 == run.left)
                    << "runs left apart at " << run.left << "," << run.y;
            }
            for (int x = run.left; x <= run.right; ++x) model.dots.push_back({x, run.y, run.colour});
        }
    }
    return model;
}

// Boxes of random colours under the put, so that OR and XOR meet every
// colour; each is a fill of the record, which no dot can join.
void random_ground(std::mt19937& random) {
    gfx_clear_all();
    for (int i = 0; i < 4; ++i) {
        const int x = static_cast<int>(random() % GFX_WIDTH_DOTS),
                  y = static_cast<int>(random() % GFX_HEIGHT_DOTS);
        gfx_line(x, y, x + static_cast<int>(random() % 200), y + static_cast<int>(random() % 120),
                 static_cast<int>(random() % 16), LineKind::FilledBox);
    }
}

// A view that is the whole plane, lies inside it, or reaches past its edges.
Clip random_view(std::mt19937& random) {
    if (random() % 3 == 0) {
        gfx_view_reset();
        return Clip{};
    }
    const int x1 = static_cast<int>(random() % 700) - 30, y1 = static_cast<int>(random() % 460) - 30;
    const int x2 = x1 + static_cast<int>(random() % 120), y2 = y1 + static_cast<int>(random() % 80);
    gfx_view(x1, y1, x2, y2);
    return Clip{std::max(x1, 0), std::max(y1, 0), std::min(x2, GFX_WIDTH_DOTS - 1),
                std::min(y2, GFX_HEIGHT_DOTS - 1)};
}

// Positions near the view and past the plane's edges.
int random_position(std::mt19937& random, int near, int extent) {
    return near + static_cast<int>(random() % static_cast<unsigned>(extent + 60)) - 40;
}

// Without the record kept, the plane must still come out as modelled, with
// nothing recorded and the record marked incomplete.
void expect_as_modelled(const Model& model, size_t first_shape, bool kept = true) {
    const Model recorded = recorded_since(first_shape);
    EXPECT_EQ(recorded.plane, model.plane);
    if (!kept) {
        EXPECT_FALSE(gfx_recording().complete);
        EXPECT_TRUE(gfx_recording().shapes.empty());
        return;
    }
    EXPECT_EQ(recorded.dots, model.dots);
    EXPECT_EQ(recorded.fills, model.fills);
}

using PutModelTest = GraphicsTest;

TEST_F(PutModelTest, RandomBitmapsMatchTheDotByDotModel) {
    std::mt19937 random(2026);
    const PutMode modes[] = {PutMode::Replace, PutMode::Or, PutMode::Xor};
    for (int trial = 0; trial < 400 && !HasFailure(); ++trial) {
        SCOPED_TRACE(trial);
        const bool kept = trial % 2 == 0;
        gfx_keep_record(kept);
        random_ground(random);
        const Clip clip = random_view(random);
        const int width = 1 + static_cast<int>(random() % 40), height = 1 + static_cast<int>(random() % 20);
        GfxImage image = gfx_image_make(width, height);
        // Sparse, dense and plain images, so whole empty bytes, runs of one
        // colour and colours changing at every dot all occur.
        const int kind = static_cast<int>(random() % 3);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                int colour = static_cast<int>(random() % 16);
                if (kind == 0 && random() % 4 != 0) colour = 0;
                if (kind == 1) colour = (x / 5) % 2 == 0 ? 9 : 0;
                gfx_image_set(image, x, y, colour);
            }
        }
        // Now and then a bitmap cut short of its height.
        if (random() % 8 == 0) image.rows.resize(image.rows.size() / 2);
        const int x = random_position(random, clip.left, clip.right - clip.left);
        const int y = random_position(random, clip.top, clip.bottom - clip.top);
        const PutMode mode = modes[random() % 3];
        const Model model = put_model(x, y, image, mode, clip);
        const size_t shapes = gfx_recording().shapes.size();
        gfx_put(x, y, image, mode);
        expect_as_modelled(model, shapes, kept);
    }
}

TEST_F(PutModelTest, RandomGlyphsMatchTheDotByDotModel) {
    std::mt19937 random(98);
    // Half and full width, a kanji, a code with no glyph (the hollow box).
    const uint16_t codes[] = {'A', 'g', '#', 0xB1, 0xDF, 0x8ABF, 0x88A0, 0x82A0, 0x8140, 0xEFFC};
    for (int trial = 0; trial < 400 && !HasFailure(); ++trial) {
        SCOPED_TRACE(trial);
        random_ground(random);
        const Clip clip = random_view(random);
        const uint16_t code = codes[random() % std::size(codes)];
        const int colour = static_cast<int>(random() % 20);
        const int x = random_position(random, clip.left, clip.right - clip.left);
        const int y = random_position(random, clip.top, clip.bottom - clip.top);
        const Model model = glyph_model(x, y, code, colour, clip);
        const size_t shapes = gfx_recording().shapes.size();
        EXPECT_EQ(gfx_put_char(x, y, code, colour), font_glyph(code).width_dots);
        expect_as_modelled(model, shapes);
    }
}

}  // namespace
