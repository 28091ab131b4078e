// Makes the program's icon from the title screen's logo: the ring holding the
// numeral II, light on a blue tile with a shadow below and right, as the logo
// stands lifted off its panel. One geometry gives the SVG, the PNG sizes the
// desktop asks for, and the small picture the window shows as its icon.
//
//   velna_icongen OUTDIR
//
// writes OUTDIR/velna.svg, OUTDIR/velna-48.png, OUTDIR/velna-128.png,
// OUTDIR/velna-256.png and OUTDIR/window_icon.cpp.

#include <png.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Icon units: the tile is 64 by 64. The ring and the bars keep the logo's
// proportions (ring radii 21 and 27, bars 6 wide and 24 high, 9 apart),
// centred on the tile.
constexpr double TILE = 64.0;
constexpr double TILE_MARGIN = 2.0;
constexpr double TILE_CORNER = 10.0;
constexpr double CENTRE = 32.0;
constexpr double RING_INNER = 21.0;
constexpr double RING_OUTER = 27.0;
constexpr double BAR_WIDTH = 6.0;
constexpr double BAR_HEIGHT = 24.0;
constexpr double BAR_GAP = 3.0;  // between the two bars
constexpr double SHADOW_OFFSET = 1.5;

struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
};
constexpr Rgb TILE_COLOUR{0x22, 0x44, 0xaa};
constexpr Rgb SHADOW_COLOUR{0x0a, 0x16, 0x3c};
constexpr Rgb LOGO_COLOUR{0xf4, 0xf4, 0xf4};

bool insideTile(double x, double y) {
    const double lo = TILE_MARGIN + TILE_CORNER, hi = TILE - TILE_MARGIN - TILE_CORNER;
    const double cx = x < lo ? lo : (x > hi ? hi : x);
    const double cy = y < lo ? lo : (y > hi ? hi : y);
    const double dx = x - cx, dy = y - cy;
    return x >= TILE_MARGIN && x <= TILE - TILE_MARGIN && y >= TILE_MARGIN && y <= TILE - TILE_MARGIN &&
           dx * dx + dy * dy <= TILE_CORNER * TILE_CORNER;
}

double barLeft(int bar) {
    const double total = 2 * BAR_WIDTH + BAR_GAP;
    return CENTRE - total / 2 + bar * (BAR_WIDTH + BAR_GAP);
}

bool insideLogo(double x, double y) {
    const double dx = x - CENTRE, dy = y - CENTRE;
    const double d2 = dx * dx + dy * dy;
    if (d2 >= RING_INNER * RING_INNER && d2 <= RING_OUTER * RING_OUTER) return true;
    if (y < CENTRE - BAR_HEIGHT / 2 || y > CENTRE + BAR_HEIGHT / 2) return false;
    for (int bar = 0; bar < 2; ++bar) {
        if (x >= barLeft(bar) && x <= barLeft(bar) + BAR_WIDTH) return true;
    }
    return false;
}

// Colour and coverage of one icon point; later layers cover earlier ones.
bool shade(double x, double y, Rgb& colour) {
    if (!insideTile(x, y)) return false;
    colour = TILE_COLOUR;
    if (insideLogo(x - SHADOW_OFFSET, y - SHADOW_OFFSET)) colour = SHADOW_COLOUR;
    if (insideLogo(x, y)) colour = LOGO_COLOUR;
    return true;
}

// RGBA rows of the icon at size by size pixels, 4 by 4 samples a pixel.
std::vector<unsigned char> render(int size) {
    constexpr int SAMPLES = 4;
    std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4, 0);
    const double unit = TILE / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    Rgb c;
                    if (!shade((px + (sx + 0.5) / SAMPLES) * unit, (py + (sy + 0.5) / SAMPLES) * unit, c))
                        continue;
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++covered;
                }
            }
            unsigned char* out = &rgba[(static_cast<size_t>(py) * size + px) * 4];
            if (covered > 0) {
                // Colours are averaged over the covered samples only, so edge
                // pixels keep their colour and fade by alpha.
                out[0] = static_cast<unsigned char>(std::lround(r / covered));
                out[1] = static_cast<unsigned char>(std::lround(g / covered));
                out[2] = static_cast<unsigned char>(std::lround(b / covered));
                out[3] = static_cast<unsigned char>(std::lround(255.0 * covered / (SAMPLES * SAMPLES)));
            }
        }
    }
    return rgba;
}

bool writePng(const std::string& path, int size) {
    const std::vector<unsigned char> rgba = render(size);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

std::string hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string logoShapes(double offset, Rgb colour) {
    std::string svg;
    const auto num = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return std::string(text);
    };
    const double c = CENTRE + offset;
    const double ring = (RING_INNER + RING_OUTER) / 2;
    svg += "  <circle cx=\"" + num(c) + "\" cy=\"" + num(c) + "\" r=\"" + num(ring) +
           "\" fill=\"none\" stroke=\"" + hex(colour) + "\" stroke-width=\"" + num(RING_OUTER - RING_INNER) +
           "\"/>\n";
    for (int bar = 0; bar < 2; ++bar) {
        svg += "  <rect x=\"" + num(barLeft(bar) + offset) + "\" y=\"" +
               num(CENTRE - BAR_HEIGHT / 2 + offset) + "\" width=\"" + num(BAR_WIDTH) + "\" height=\"" +
               num(BAR_HEIGHT) + "\" fill=\"" + hex(colour) + "\"/>\n";
    }
    return svg;
}

bool writeSvg(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n";
    out << "  <rect x=\"" << TILE_MARGIN << "\" y=\"" << TILE_MARGIN << "\" width=\""
        << TILE - 2 * TILE_MARGIN << "\" height=\"" << TILE - 2 * TILE_MARGIN << "\" rx=\"" << TILE_CORNER
        << "\" fill=\"" << hex(TILE_COLOUR) << "\"/>\n";
    out << logoShapes(SHADOW_OFFSET, SHADOW_COLOUR) << logoShapes(0, LOGO_COLOUR);
    out << "</svg>\n";
    return static_cast<bool>(out);
}

// The window's icon, compiled into the window front end.
bool writeWindowIcon(const std::string& path) {
    constexpr int SIZE = 48;
    const std::vector<unsigned char> rgba = render(SIZE);
    std::ofstream out(path, std::ios::binary);
    out << "// Generated by velna_icongen from the logo's geometry.\n";
    out << "#include \"platform/sdl/window_icon.h\"\n\n";
    out << "const unsigned char WINDOW_ICON_RGBA[WINDOW_ICON_SIZE * WINDOW_ICON_SIZE * 4] = {\n";
    for (size_t i = 0; i < rgba.size(); ++i) {
        out << static_cast<int>(rgba[i]) << ((i + 1) % 24 == 0 ? ",\n" : ",");
    }
    out << "};\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velna_icongen OUTDIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = writeSvg(dir + "/velna.svg") && writeWindowIcon(dir + "/window_icon.cpp");
    for (int size : {48, 128, 256})
        ok = ok && writePng(dir + "/velna-" + std::to_string(size) + ".png", size);
    if (!ok) {
        std::cerr << "velna_icongen: cannot write into " << dir << "\n";
        return 1;
    }
    return 0;
}
