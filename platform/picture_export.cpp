#include "platform/picture_export.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <vector>

#include "platform/cairo_on_demand.h"
#include "platform/files_replace.h"
#include "platform/graphics.h"
#include "platform/graphics_record.h"
#include "platform/png_palette.h"

namespace {

constexpr double HALF_DOT = 0.5;
constexpr int STYLE_BITS = 16;
constexpr GfxClipRect WHOLE_PLANE{0, 0, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1};

// The errno of the last failing call of a write, for callers that report
// failures by number.
int g_system_error = 0;

std::string system_reason(const std::string& what, int error_number) {
    g_system_error = error_number;
    return what + ": " + std::strerror(error_number);
}

// ---- The file: a passing file beside the target, renamed once complete.

class PendingFile {
public:
    explicit PendingFile(const std::string& target) : target_(target) {}
    ~PendingFile() {
        if (fd_ >= 0) passing_file_drop(passing_, fd_);
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    std::string open() {
        const std::filesystem::path target(target_);
        if (target.filename().empty()) return target_ + ": not a file name";
        errno = 0;
        if (passing_file_open(target_, passing_, fd_) != DosError::None) {
            const int error_number = errno != 0 ? errno : EACCES;
            fd_ = -1;
            struct stat old {};
            if (::stat(target_.c_str(), &old) == 0 && S_ISDIR(old.st_mode))
                return target_ + ": is a directory";
            const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
            return system_reason("cannot create a file in " + dir, error_number);
        }
        return "";
    }
    int fd() const { return fd_; }
    void note_write_error(int error_number) {
        if (write_errno_ == 0) write_errno_ = error_number;
    }
    int write_error() const { return write_errno_; }

    // Nothing waits for the disk: the picture is made again from its data,
    // and the rename alone keeps the old file until the new one is whole.
    std::string commit() {
        if (write_errno_ != 0) return system_reason("cannot write " + target_, write_errno_);
        const int fd = fd_;
        fd_ = -1;
        if (passing_file_commit(passing_, fd, Durability::Replaced) != DosError::None)
            return system_reason("cannot write " + target_, errno);
        return "";
    }

private:
    std::string target_;
    PassingFile passing_;
    int fd_ = -1;
    int write_errno_ = 0;
};

bool write_all(PendingFile& file, const unsigned char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(file.fd(), data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            file.note_write_error(errno);
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// ---- PNG: the dots at an integer scale, as a 16-colour palette image.

std::string write_png(PendingFile& file, const std::string& target, const PictureRequest& request) {
    PalettePicture picture;
    picture.width_dots = GFX_WIDTH_DOTS;
    picture.height_dots = GFX_HEIGHT_DOTS;
    picture.scale = request.scale;
    for (const int grb : request.palette) picture.palette.push_back(gfx_grb_to_rgb(grb));
    picture.indices = gfx_pixels();
    // The encoder gives its chunks in many small pieces; the picture is
    // small, so it goes to the file in one write.
    std::string encoded;
    const std::string error = png_write_palette(picture, [&encoded](const uint8_t* bytes, size_t size) {
        encoded.append(reinterpret_cast<const char*>(bytes), size);
        return true;
    });
    if (!error.empty()) return "cannot write " + target + ": " + error;
    if (!write_all(file, reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size()))
        return "cannot write " + target;
    return "";
}

// ---- SVG and PDF: the shapes replayed into cairo.

struct Rgb {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

class Replay {
public:
    Replay(cairo_t* cr, const std::array<int, 16>& palette) : cr_(cr) {
        for (size_t i = 0; i < palette.size(); ++i) {
            const uint32_t rgb = gfx_grb_to_rgb(palette[i]);
            colours_[i] = Rgb{((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
        }
    }

    void ground() {
        use_colour(0);
        cairo_rectangle(cr_, 0, 0, GFX_WIDTH_DOTS, GFX_HEIGHT_DOTS);
        cairo_fill(cr_);
    }

    void shapes(const std::vector<GfxShape>& shapes) {
        for (size_t i = 0; i < shapes.size();) {
            const GfxShape& shape = shapes[i];
            switch (shape.kind) {
                case GfxShapeKind::Fill:
                    use_colour(shape.colour);
                    cairo_rectangle(cr_, shape.x1, shape.y1, shape.x2 - shape.x1 + 1,
                                    shape.y2 - shape.y1 + 1);
                    cairo_fill(cr_);
                    ++i;
                    break;
                case GfxShapeKind::Dots:
                    dots(shape.runs);
                    ++i;
                    break;
                case GfxShapeKind::Line:
                    i = lines(shapes, i);
                    break;
                case GfxShapeKind::Arc:
                    clipped(shape.clip, [&] { arc(shape); });
                    ++i;
                    break;
            }
        }
    }

    // The plane's dots when its shapes are not known: each row's runs.
    void plane() {
        const uint8_t* plane_dots = gfx_pixels();
        std::vector<GfxDotRun> runs;
        for (int y = 0; y < GFX_HEIGHT_DOTS; ++y) {
            for (int x = 0; x < GFX_WIDTH_DOTS;) {
                const uint8_t colour = plane_dots[y * GFX_WIDTH_DOTS + x] & 15;
                int end = x;
                while (end + 1 < GFX_WIDTH_DOTS && (plane_dots[y * GFX_WIDTH_DOTS + end + 1] & 15) == colour)
                    ++end;
                if (colour != 0) {
                    runs.push_back(GfxDotRun{static_cast<int16_t>(y), static_cast<int16_t>(x),
                                             static_cast<int16_t>(end), colour});
                }
                x = end + 1;
            }
        }
        dots(runs);
    }

private:
    void use_colour(int index) {
        const Rgb& c = colours_[static_cast<size_t>(index & 15)];
        cairo_set_source_rgb(cr_, c.red, c.green, c.blue);
    }

    template <typename Draw>
    void clipped(const GfxClipRect& clip, Draw draw) {
        if (clip == WHOLE_PLANE) {
            draw();
            return;
        }
        cairo_save(cr_);
        cairo_rectangle(cr_, clip.left, clip.top, clip.right - clip.left + 1, clip.bottom - clip.top + 1);
        cairo_clip(cr_);
        draw();
        cairo_restore(cr_);
    }

    // Runs of one colour in a row go into one path, so that a viewer
    // zooming in shows no seams between the dots of a glyph.
    void dots(const std::vector<GfxDotRun>& runs) {
        for (size_t i = 0; i < runs.size();) {
            const uint8_t colour = runs[i].colour;
            use_colour(colour);
            for (; i < runs.size() && runs[i].colour == colour; ++i) {
                cairo_rectangle(cr_, runs[i].left, runs[i].y, runs[i].right - runs[i].left + 1, 1);
            }
            cairo_fill(cr_);
        }
    }

    static bool solid(const GfxShape& line) { return line.style == GFX_SOLID || line.steps == 0; }

    // Dots along the line's longer axis are a step apart; each dot covers
    // half a step either side of its centre along that axis, so the stroke
    // runs half a step beyond the end dots, with butt ends, one dot wide.
    struct LineGeometry {
        double sx = 0.0, sy = 0.0;  // one step
        double step_length = 1.0;
    };
    static LineGeometry geometry(const GfxShape& line) {
        LineGeometry g;
        if (line.steps == 0) return g;
        g.sx = (line.x2 - line.x1) / line.steps;
        g.sy = (line.y2 - line.y1) / line.steps;
        g.step_length = std::hypot(g.sx, g.sy);
        return g;
    }

    void line_path(const GfxShape& line, const LineGeometry& g) {
        cairo_move_to(cr_, line.x1 + HALF_DOT - g.sx / 2, line.y1 + HALF_DOT - g.sy / 2);
        cairo_line_to(cr_, line.x2 + HALF_DOT + g.sx / 2, line.y2 + HALF_DOT + g.sy / 2);
    }

    // A line of one dot has no direction; it is its dot.
    void single_dot(const GfxShape& line) {
        if (((line.style >> (STYLE_BITS - 1 - line.phase % STYLE_BITS)) & 1u) == 0) return;
        use_colour(line.colour);
        cairo_rectangle(cr_, line.x1, line.y1, 1, 1);
        cairo_fill(cr_);
    }

    // The style as a dash array that starts with the first dot drawn after
    // a gap, and the offset that puts it on the line's own dots.
    void set_dash(const GfxShape& line, double step_length) {
        int start = 0;
        for (int s = 0; s < STYLE_BITS; ++s) {
            const bool on = (line.style >> (STYLE_BITS - 1 - s)) & 1u;
            const bool before = (line.style >> (STYLE_BITS - 1 - (s + STYLE_BITS - 1) % STYLE_BITS)) & 1u;
            if (on && !before) {
                start = s;
                break;
            }
        }
        std::vector<double> dashes;
        bool on = true;
        int length = 0;
        for (int k = 0; k < STYLE_BITS; ++k) {
            const bool bit = (line.style >> (STYLE_BITS - 1 - (start + k) % STYLE_BITS)) & 1u;
            if (bit != on) {
                dashes.push_back(length * step_length);
                on = bit;
                length = 0;
            }
            ++length;
        }
        dashes.push_back(length * step_length);
        if (dashes.size() % 2 != 0) dashes.push_back(0.0);
        // Dot j of the line, counted from its first, is the first of a dash.
        const int j = ((start - line.phase) % STYLE_BITS + STYLE_BITS) % STYLE_BITS;
        const double offset = ((STYLE_BITS - j) % STYLE_BITS) * step_length;
        cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), offset);
    }

    // Solid lines of one colour and clipping in a row are one path, so that
    // where the lines of a curve overlap their smoothed edges do not add up
    // to a paler colour than either.
    size_t lines(const std::vector<GfxShape>& shapes, size_t first) {
        const GfxShape& head = shapes[first];
        size_t end = first + 1;
        clipped(head.clip, [&] {
            if (head.steps == 0) {
                single_dot(head);
                return;
            }
            cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
            cairo_set_line_width(cr_, 1.0);
            line_path(head, geometry(head));
            if (solid(head)) {
                cairo_set_dash(cr_, nullptr, 0, 0);
                while (end < shapes.size() && shapes[end].kind == GfxShapeKind::Line &&
                       shapes[end].steps > 0 && solid(shapes[end]) && shapes[end].colour == head.colour &&
                       shapes[end].clip == head.clip) {
                    line_path(shapes[end], geometry(shapes[end]));
                    ++end;
                }
            } else {
                set_dash(head, geometry(head).step_length);
            }
            use_colour(head.colour);
            cairo_stroke(cr_);
        });
        return end;
    }

    // The machine measures angles counter-clockwise on the screen, cairo
    // clockwise; the ellipse is a unit circle scaled to its radii.
    void arc(const GfxShape& shape) {
        cairo_save(cr_);
        cairo_translate(cr_, shape.x1 + HALF_DOT, shape.y1 + HALF_DOT);
        cairo_scale(cr_, shape.rx, shape.ry);
        cairo_new_sub_path(cr_);
        if (shape.full) {
            cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
        } else {
            cairo_arc_negative(cr_, 0, 0, 1, -shape.start_rad, -shape.end_rad);
        }
        cairo_restore(cr_);
        cairo_set_dash(cr_, nullptr, 0, 0);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_width(cr_, 1.0);
        use_colour(shape.colour);
        cairo_stroke(cr_);
    }

    cairo_t* cr_;
    std::array<Rgb, 16> colours_{};
};

cairo_status_t cairo_write(void* closure, const unsigned char* data, unsigned int length) {
    return write_all(*static_cast<PendingFile*>(closure), data, length) ? CAIRO_STATUS_SUCCESS
                                                                        : CAIRO_STATUS_WRITE_ERROR;
}

std::string write_vector(PendingFile& file, const std::string& target, const PictureRequest& request) {
    if (const std::string& error = cairo_load_error(); !error.empty())
        return "cannot write " + target + ": " + error;
    cairo_surface_t* surface = nullptr;
    if (request.format == PictureFormat::Svg) {
        surface = cairo_svg_surface_create_for_stream(cairo_write, &file, GFX_WIDTH_DOTS, GFX_HEIGHT_DOTS);
        cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    } else {
        // One unit a point: the page is the picture, 640 by 400 points.
        surface = cairo_pdf_surface_create_for_stream(cairo_write, &file, GFX_WIDTH_DOTS, GFX_HEIGHT_DOTS);
    }
    cairo_t* cr = cairo_create(surface);
    Replay replay(cr, request.palette);
    replay.ground();
    const GfxRecording& recording = gfx_recording();
    if (recording.complete) {
        replay.shapes(recording.shapes);
    } else {
        replay.plane();
    }
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        return "cannot write " + target + ": " + cairo_status_to_string(status);
    return "";
}

}  // namespace

std::optional<PictureFormat> picture_format_for(std::string_view file_name) {
    const size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string extension;
    for (const char c : file_name.substr(dot + 1)) {
        extension += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (extension == "png") return PictureFormat::Png;
    if (extension == "svg") return PictureFormat::Svg;
    if (extension == "pdf") return PictureFormat::Pdf;
    return std::nullopt;
}

std::array<int, 16> picture_current_palette() {
    std::array<int, 16> palette{};
    for (int i = 0; i < 16; ++i) palette[static_cast<size_t>(i)] = gfx_palette_value(i);
    return palette;
}

namespace {
std::string write_picture(const std::string& host_path, const PictureRequest& request) {
    if (request.scale < PICTURE_MIN_SCALE || request.scale > PICTURE_MAX_SCALE) return "bad scale (1 to 8)";
    PendingFile file(host_path);
    if (std::string error = file.open(); !error.empty()) return error;
    const std::string error = request.format == PictureFormat::Png ? write_png(file, host_path, request)
                                                                   : write_vector(file, host_path, request);
    // A full disk shows as a failed write inside the encoder; its errno is
    // the better reason.
    if (!error.empty())
        return file.write_error() != 0 ? system_reason("cannot write " + host_path, file.write_error())
                                       : error;
    return file.commit();
}
}  // namespace

std::string picture_write(const std::string& host_path, const PictureRequest& request, int* system_error) {
    g_system_error = 0;
    std::string error = write_picture(host_path, request);
    if (error.empty()) g_system_error = 0;
    if (system_error != nullptr) *system_error = g_system_error;
    return error;
}
