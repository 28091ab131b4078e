#include "graph/series_styles.h"

#include <string_view>

LineStyleTable lineStyles{};
std::array<GfxImage, MARKER_BITMAP_COUNT + 1> markerBitmaps{};

namespace {

// Seven hexadecimal digits per style: four consecutive digits starting at
// digit k + 1 are phase k.
constexpr std::array<std::string_view, LINE_STYLE_COUNT> STYLE_TEXTS = {
    "FFFFfff", "EFEFEFE", "F99FF99", "EEEEEEE", "F24FF24", "0000000",
};

constexpr std::array<std::array<uint8_t, MARKER_SIZE_DOTS>, MARKER_BITMAP_COUNT> MARKER_ROWS = {{
    {0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38},  // open circle
    {0x38, 0x7C, 0xFE, 0xFE, 0xFE, 0x7C, 0x38},  // filled circle
    {0x10, 0x28, 0x44, 0x82, 0x44, 0x28, 0x10},  // open diamond
    {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10},  // filled diamond
    {0x10, 0x28, 0x28, 0x44, 0x44, 0xFE, 0x00},  // open triangle
    {0x10, 0x38, 0x38, 0x7C, 0x7C, 0xFE, 0x00},  // filled triangle
    {0x00, 0x7C, 0x44, 0x44, 0x44, 0x7C, 0x00},  // open square
    {0x00, 0x7C, 0x7C, 0x7C, 0x7C, 0x7C, 0x00},  // filled square
    {0x00, 0xFE, 0x44, 0x44, 0x28, 0x28, 0x10},  // open triangle down
    {0x00, 0xFE, 0x7C, 0x7C, 0x38, 0x38, 0x10},  // filled triangle down
    {0x00, 0x44, 0x28, 0x10, 0x28, 0x44, 0x00},  // cross
    {0x00, 0x00, 0x10, 0x38, 0x10, 0x00, 0x00},  // dot
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // none
}};

constexpr int MAX_PLAIN_MARKER = 12;
constexpr int MAX_BAR_MARKER = 25;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

}  // namespace

void buildLineStyles() {
    lineStyles = {};
    for (size_t style = 1; style <= LINE_STYLE_COUNT; ++style) {
        const std::string_view text = STYLE_TEXTS[style - 1];
        for (size_t phase = 0; phase < STYLE_PHASES; ++phase) {
            unsigned pattern = 0;
            for (size_t digit = phase; digit < phase + 4; ++digit)
                pattern = pattern << 4 | hexDigit(text[digit]);
            lineStyles[style][phase] = static_cast<uint16_t>(pattern);
        }
    }
}

void buildMarkerBitmaps() {
    for (int m = 1; m <= MARKER_BITMAP_COUNT; ++m) {
        GfxImage image = gfx_image_make(MARKER_SIZE_DOTS, MARKER_SIZE_DOTS);
        const auto& rows = markerRows(m);
        for (int y = 0; y < MARKER_SIZE_DOTS; ++y) {
            for (int x = 0; x < MARKER_SIZE_DOTS; ++x) {
                if (rows[static_cast<size_t>(y)] & (0x80 >> x)) gfx_image_set(image, x, y, MARKER_COLOUR);
            }
        }
        markerBitmaps[static_cast<size_t>(m)] = image;
    }
}

uint16_t lineStylePattern(int style, int phase) {
    if (style < 1 || style > LINE_STYLE_COUNT) style = 1;
    return lineStyles[static_cast<size_t>(style)][static_cast<size_t>(phase & (STYLE_PHASES - 1))];
}

const std::array<uint8_t, MARKER_SIZE_DOTS>& markerRows(int m) {
    if (m < 1 || m > MARKER_BITMAP_COUNT) m = NO_MARKER;
    return MARKER_ROWS[static_cast<size_t>(m - 1)];
}

MarkerChoice markerChoice(int markerCode) {
    if (markerCode >= 1 && markerCode <= MAX_PLAIN_MARKER) return {markerCode, false};
    if (markerCode > NO_MARKER && markerCode <= MAX_BAR_MARKER) return {markerCode - NO_MARKER, true};
    return {};
}
