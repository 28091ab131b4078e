#pragma once
// Writing the graphics plane to a host file a desktop can open: PNG from its
// dots, SVG and PDF from the shapes it was drawn with (graphics_record.h).
// The file appears whole or not at all: it is written as a passing file in
// the same directory (files_replace.h) and renamed over the target when
// complete.

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class PictureFormat { Png, Svg, Pdf };

// The format an extension ".png", ".svg" or ".pdf" names, in any case;
// nothing for any other name.
std::optional<PictureFormat> picture_format_for(std::string_view file_name);

inline constexpr int PICTURE_MIN_SCALE = 1;
inline constexpr int PICTURE_MAX_SCALE = 8;

struct PictureRequest {
    PictureFormat format = PictureFormat::Png;
    // Dots of the PNG per dot of the plane, nearest neighbour; the vector
    // formats are always 640 by 400 units.
    int scale = 2;
    // The GRB value of each colour index, as gfx_palette takes them.
    std::array<int, 16> palette{};
};

// The palette now in force.
std::array<int, 16> picture_current_palette();

// Writes page 0 to host_path. Empty on success, else a one-line English
// reason, with the errno of the failing call in system_error when one
// failed (0 otherwise); a failed write leaves nothing behind, and an
// existing file at host_path is then untouched.
std::string picture_write(const std::string& host_path, const PictureRequest& request,
                          int* system_error = nullptr);
