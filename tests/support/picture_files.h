#pragma once
// Pictures written by the export, read back as RGB dots, and the rasterisers
// that turn its SVG and PDF files into such dots for comparison.

#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

struct RgbPicture {
    int width = 0;
    int height = 0;
    bool colour_mapped = false;  // the file is a palette image
    std::vector<uint32_t> dots;  // 0xRRGGBB, row by row
    uint32_t at(int x, int y) const { return dots[static_cast<size_t>(y) * width + x]; }
};

inline bool read_rgb_png(const std::string& path, RgbPicture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    picture.colour_mapped = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.dots.resize(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < picture.dots.size(); ++i) {
        picture.dots[i] = static_cast<uint32_t>(rgb[i * 3]) << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2];
    }
    return true;
}

// Runs a tool and waits for it; its exit status, or -1 when it did not run.
inline int run_tool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline bool tool_available(const std::string& name) {
    return run_tool({"sh", "-c", "command -v " + name + " >/dev/null"}) == 0;
}

// The SVG at one pixel a unit, 640 by 400, through librsvg.
inline bool rasterise_svg(const std::string& svg, const std::string& png) {
    return run_tool(
               {"rsvg-convert", "--width=640", "--height=400", "--format=png", "--output=" + png, svg}) == 0;
}

// The PDF at 72 dots an inch, which is one pixel a point, through poppler's
// cairo output. Poppler moves the ends of thin lines onto pixel centres when
// it smooths, so it rasterises without smoothing: a pixel takes a shape's
// colour when its centre lies inside the shape.
inline bool rasterise_pdf(const std::string& pdf, const std::string& png_stem) {
    return run_tool({"pdftocairo", "-png", "-r", "72", "-antialias", "none", "-singlefile", pdf, png_stem}) ==
           0;
}

// How a rasterised vector picture differs from the dots it was made from.
// Anti-aliasing can only touch dots at a colour edge of the dots (a dot
// whose 3 x 3 neighbourhood holds more than one colour), so a differing
// dot away from every edge is a real fault.
struct PictureDifference {
    int differing = 0;  // dots whose colour differs by more than the rounding of the rasteriser
    int off_edge = 0;   // of those, dots away from every edge
    int first_off_edge_x = -1;
    int first_off_edge_y = -1;
};

inline PictureDifference compare_pictures(const RgbPicture& dots, const RgbPicture& raster) {
    constexpr int ROUNDING = 8;
    PictureDifference difference;
    const auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 255); };
    for (int y = 0; y < dots.height; ++y) {
        for (int x = 0; x < dots.width; ++x) {
            const uint32_t want = dots.at(x, y);
            const uint32_t got = raster.at(x, y);
            bool differs = false;
            for (int shift : {0, 8, 16})
                differs |= std::abs(channel(want, shift) - channel(got, shift)) > ROUNDING;
            if (!differs) continue;
            ++difference.differing;
            bool edge = false;
            for (int ny = std::max(0, y - 1); ny <= std::min(dots.height - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(dots.width - 1, x + 1); ++nx) {
                    edge |= dots.at(nx, ny) != want;
                }
            }
            if (!edge) {
                if (difference.off_edge == 0) {
                    difference.first_off_edge_x = x;
                    difference.first_off_edge_y = y;
                }
                ++difference.off_edge;
            }
        }
    }
    return difference;
}
