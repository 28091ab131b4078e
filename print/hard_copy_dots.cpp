#include "print/hard_copy_dots.h"

#include "platform/graphics.h"

namespace {
constexpr int COLOUR_BIT_3 = 3;
}

bool BlackDots::black(int x, int y) const {
    if (x < 0 || x >= GFX_WIDTH_DOTS) return false;
    return (byte(y, x / 8) & (0x80 >> (x % 8))) != 0;
}

uint8_t BlackDots::byte(int y, int index) const {
    if (y < 0 || index < 0 || index >= GFX_PLANE_BYTES_PER_ROW) return 0;
    const auto at = static_cast<std::size_t>(y) * GFX_PLANE_BYTES_PER_ROW + static_cast<std::size_t>(index);
    return at < bytes.size() ? bytes[at] : 0;
}

BlackDots readBlackDots() {
    return BlackDots{gfx_read_plane(COLOUR_BIT_3)};
}
