#pragma once
// The dots a hard copy prints. Colours 8 to 15 print black and all others
// white, which is exactly the plane of colour bit 3, so the plane is read
// once as bytes of eight dots and both raster senders work from it.

#include <cstdint>
#include <vector>

// The printed window of every row: 624 dots from x = 8, which leaves out the
// first and the last byte of the 80 bytes of a plane row.
inline constexpr int HARD_COPY_LEFT_DOTS = 8;
inline constexpr int HARD_COPY_WIDTH_DOTS = 624;
inline constexpr int HARD_COPY_HEIGHT_DOTS = 400;

struct BlackDots {
    std::vector<uint8_t> bytes;  // 80 a row, bit 7 the leftmost dot

    // False outside the plane, so a band that runs past the last row prints
    // white there.
    bool black(int x, int y) const;
    // Byte index (0 to 79) of row y; 0 outside the plane.
    uint8_t byte(int y, int index) const;
};

// The shown page as it stands.
BlackDots readBlackDots();
