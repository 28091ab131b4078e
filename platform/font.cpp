#include "platform/font.h"

#include "platform/font_data.h"

namespace {

// The hollow box stands in for codes without a shape, so that a wrong or
// missing character is visible on the screen instead of a silent gap.
constexpr uint8_t HOLLOW_NARROW[FONT_NARROW_BYTES] = {
    0x00, 0x00, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x00, 0x00,
};
constexpr uint8_t HOLLOW_WIDE[FONT_WIDE_BYTES] = {
    0x00, 0x00, 0x00, 0x00, 0x7F, 0xFE, 0x40, 0x02, 0x40, 0x02, 0x40, 0x02, 0x40, 0x02, 0x40, 0x02,
    0x40, 0x02, 0x40, 0x02, 0x40, 0x02, 0x40, 0x02, 0x40, 0x02, 0x7F, 0xFE, 0x00, 0x00, 0x00, 0x00,
};

}  // namespace

Glyph font_glyph(uint16_t sjis_code) {
    if (sjis_code <= 0xFF) {
        int slot = FONT_NARROW_SLOT[sjis_code];
        if (slot == 0) return Glyph{8, HOLLOW_NARROW, false};
        return Glyph{8, FONT_NARROW_ROWS + (slot - 1) * FONT_NARROW_BYTES, true};
    }
    int index = font_wide_index(sjis_code >> 8, sjis_code & 0xFF);
    int slot = index < 0 ? 0 : FONT_WIDE_SLOT[index];
    if (slot == 0) return Glyph{16, HOLLOW_WIDE, false};
    return Glyph{16, FONT_WIDE_ROWS + (slot - 1) * FONT_WIDE_BYTES, true};
}
