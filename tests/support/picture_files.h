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
// Smoothing blends the colours of a slanted edge, so each pixel of the
// raster is first taken as the colour of the dots it is nearest to. Where
// that differs from the dot, smoothing has at most moved an edge by one dot:
// the raster's colour must be a mix of up to three colours the dots have within one
// dot, and where the raster shows the ground the dot's colour must still
// show in the raster within one dot (a drawn colour may grow by a dot over
// whatever is beside it, but only shrink by one). A missing, extra, shifted
// or wrongly coloured shape breaks that and counts as a fault.
struct PictureDifference {
    int differing = 0;  // pixels whose colour differs from the dot by more than the rasteriser's rounding
    int moved = 0;      // pixels nearest to another colour than their dot's
    int faults = 0;     // of those, pixels no one-dot move of an edge explains
    int first_fault_x = -1;
    int first_fault_y = -1;
    uint32_t first_fault_dot = 0;  // what the dot is and what the raster shows there
    uint32_t first_fault_raster = 0;
};

inline PictureDifference compare_pictures(const RgbPicture& dots, const RgbPicture& raster) {
    constexpr int ROUNDING = 8;
    const auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 255); };
    std::vector<uint32_t> colours;
    std::vector<size_t> counts;
    for (const uint32_t c : dots.dots) {
        const auto at = std::find(colours.begin(), colours.end(), c);
        if (at == colours.end()) {
            colours.push_back(c);
            counts.push_back(1);
        } else {
            ++counts[static_cast<size_t>(at - colours.begin())];
        }
    }
    const uint32_t ground =
        colours[static_cast<size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin())];
    // A pixel is taken as the drawn colour that, blended with the ground,
    // explains it best, when it goes at least a third of the way from the
    // ground towards it (a dot a slanted line covers only partly); else as
    // the colour it is nearest to.
    const auto nearest = [&](uint32_t c) {
        uint32_t best = colours.front();
        double best_distance = -1.0;
        uint32_t blended = ground;
        double blend_residual = -1.0;
        double blend_share = 0.0;
        for (const uint32_t candidate : colours) {
            double distance = 0.0;
            double along = 0.0;
            double length = 0.0;
            for (int shift : {0, 8, 16}) {
                const double d = channel(c, shift) - channel(candidate, shift);
                distance += d * d;
                const double towards = channel(candidate, shift) - channel(ground, shift);
                along += towards * (channel(c, shift) - channel(ground, shift));
                length += towards * towards;
            }
            if (best_distance < 0.0 || distance < best_distance) {
                best = candidate;
                best_distance = distance;
            }
            if (candidate == ground || length == 0.0) continue;
            const double share = std::clamp(along / length, 0.0, 1.0);
            double residual = 0.0;
            for (int shift : {0, 8, 16}) {
                const double mixed =
                    channel(ground, shift) + share * (channel(candidate, shift) - channel(ground, shift));
                residual += (channel(c, shift) - mixed) * (channel(c, shift) - mixed);
            }
            if (blend_residual < 0.0 || residual < blend_residual) {
                blended = candidate;
                blend_residual = residual;
                blend_share = share;
            }
        }
        return best == ground && blend_share >= 1.0 / 3.0 ? blended : best;
    };
    RgbPicture taken = raster;
    for (uint32_t& c : taken.dots) c = nearest(c);
    // Within this distance (per channel, root mean square) of the line
    // between two colours a pixel counts as their mix.
    constexpr double MIX_RESIDUAL = 24.0;
    const auto mixOfNeighbours = [&](int x, int y, uint32_t c) {
        std::vector<uint32_t> around;
        for (int ny = std::max(0, y - 1); ny <= std::min(dots.height - 1, y + 1); ++ny) {
            for (int nx = std::max(0, x - 1); nx <= std::min(dots.width - 1, x + 1); ++nx) {
                if (std::find(around.begin(), around.end(), dots.at(nx, ny)) == around.end()) {
                    around.push_back(dots.at(nx, ny));
                }
            }
        }
        // Where two shapes cross, a pixel mixes both with the ground: any
        // mix of up to three colours, tried on a grid of sixteenths.
        constexpr int STEPS = 16;
        for (const uint32_t a : around) {
            for (const uint32_t b : around) {
                for (const uint32_t g : around) {
                    for (int i = 0; i <= STEPS; ++i) {
                        for (int j = 0; i + j <= STEPS; ++j) {
                            double residual = 0.0;
                            for (int shift : {0, 8, 16}) {
                                const double mixed = (channel(a, shift) * (STEPS - i - j) +
                                                      channel(b, shift) * i + channel(g, shift) * j) /
                                                     static_cast<double>(STEPS);
                                residual += (channel(c, shift) - mixed) * (channel(c, shift) - mixed);
                            }
                            if (residual <= 3.0 * MIX_RESIDUAL * MIX_RESIDUAL) return true;
                        }
                    }
                }
            }
        }
        return false;
    };
    const auto near = [](const RgbPicture& picture, int x, int y, uint32_t colour) {
        for (int ny = std::max(0, y - 1); ny <= std::min(picture.height - 1, y + 1); ++ny) {
            for (int nx = std::max(0, x - 1); nx <= std::min(picture.width - 1, x + 1); ++nx) {
                if (picture.at(nx, ny) == colour) return true;
            }
        }
        return false;
    };
    PictureDifference difference;
    for (int y = 0; y < dots.height; ++y) {
        for (int x = 0; x < dots.width; ++x) {
            const uint32_t want = dots.at(x, y);
            const uint32_t got = raster.at(x, y);
            bool differs = false;
            for (int shift : {0, 8, 16})
                differs |= std::abs(channel(want, shift) - channel(got, shift)) > ROUNDING;
            difference.differing += differs;
            const uint32_t seen = taken.at(x, y);
            if (seen == want) continue;
            ++difference.moved;
            if (mixOfNeighbours(x, y, got) && (seen != ground || near(taken, x, y, want))) continue;
            if (difference.faults == 0) {
                difference.first_fault_x = x;
                difference.first_fault_y = y;
                difference.first_fault_dot = want;
                difference.first_fault_raster = got;
            }
            ++difference.faults;
        }
    }
    return difference;
}
