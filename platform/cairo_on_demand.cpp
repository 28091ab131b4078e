// The program is not linked to cairo: the cairo calls it makes are defined
// here and go to the library once it has been loaded. The drawing code calls
// cairo as usual; a cairo call new to the program needs its line in the list
// below, or the program does not link.

#include "platform/cairo_on_demand.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

// Kept to the program: a library loaded beside it must never find these in
// place of cairo's own.
#define cairo_public __attribute__((visibility("hidden")))
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

// Every function of cairo the program calls: its result, name, parameters
// and the arguments that pass them on. The parameters are cairo's own, so a
// line that does not match cairo's declaration does not compile.
// clang-format off
#define VELNA_CAIRO_FUNCTIONS(X) \
    X(void, cairo_arc, (cairo_t * cr, double xc, double yc, double radius, double angle1, double angle2), (cr, xc, yc, radius, angle1, angle2)) \
    X(void, cairo_arc_negative, (cairo_t * cr, double xc, double yc, double radius, double angle1, double angle2), (cr, xc, yc, radius, angle1, angle2)) \
    X(void, cairo_clip, (cairo_t * cr), (cr)) \
    X(cairo_t*, cairo_create, (cairo_surface_t * target), (target)) \
    X(void, cairo_destroy, (cairo_t * cr), (cr)) \
    X(void, cairo_fill, (cairo_t * cr), (cr)) \
    X(cairo_surface_t*, cairo_image_surface_create, (cairo_format_t format, int width, int height), (format, width, height)) \
    X(unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * surface), (surface)) \
    X(int, cairo_image_surface_get_stride, (cairo_surface_t * surface), (surface)) \
    X(void, cairo_line_to, (cairo_t * cr, double x, double y), (cr, x, y)) \
    X(void, cairo_mask, (cairo_t * cr, cairo_pattern_t* pattern), (cr, pattern)) \
    X(void, cairo_move_to, (cairo_t * cr, double x, double y), (cr, x, y)) \
    X(void, cairo_new_sub_path, (cairo_t * cr), (cr)) \
    X(cairo_pattern_t*, cairo_pattern_create_for_surface, (cairo_surface_t * surface), (surface)) \
    X(void, cairo_pattern_destroy, (cairo_pattern_t * pattern), (pattern)) \
    X(void, cairo_pattern_set_filter, (cairo_pattern_t * pattern, cairo_filter_t filter), (pattern, filter)) \
    X(cairo_surface_t*, cairo_pdf_surface_create_for_stream, (cairo_write_func_t write_func, void* closure, double width_in_points, double height_in_points), (write_func, closure, width_in_points, height_in_points)) \
    X(void, cairo_rectangle, (cairo_t * cr, double x, double y, double width, double height), (cr, x, y, width, height)) \
    X(void, cairo_restore, (cairo_t * cr), (cr)) \
    X(void, cairo_save, (cairo_t * cr), (cr)) \
    X(void, cairo_scale, (cairo_t * cr, double sx, double sy), (cr, sx, sy)) \
    X(void, cairo_set_dash, (cairo_t * cr, const double* dashes, int num_dashes, double offset), (cr, dashes, num_dashes, offset)) \
    X(void, cairo_set_line_cap, (cairo_t * cr, cairo_line_cap_t line_cap), (cr, line_cap)) \
    X(void, cairo_set_line_width, (cairo_t * cr, double width), (cr, width)) \
    X(void, cairo_set_source_rgb, (cairo_t * cr, double red, double green, double blue), (cr, red, green, blue)) \
    X(void, cairo_show_page, (cairo_t * cr), (cr)) \
    X(cairo_status_t, cairo_status, (cairo_t * cr), (cr)) \
    X(const char*, cairo_status_to_string, (cairo_status_t status), (status)) \
    X(void, cairo_stroke, (cairo_t * cr), (cr)) \
    X(void, cairo_surface_destroy, (cairo_surface_t * surface), (surface)) \
    X(void, cairo_surface_finish, (cairo_surface_t * surface), (surface)) \
    X(void, cairo_surface_flush, (cairo_surface_t * surface), (surface)) \
    X(void, cairo_surface_mark_dirty, (cairo_surface_t * surface), (surface)) \
    X(cairo_status_t, cairo_surface_status, (cairo_surface_t * surface), (surface)) \
    X(cairo_surface_t*, cairo_svg_surface_create_for_stream, (cairo_write_func_t write_func, void* closure, double width_in_points, double height_in_points), (write_func, closure, width_in_points, height_in_points)) \
    X(void, cairo_svg_surface_set_document_unit, (cairo_surface_t * surface, cairo_svg_unit_t unit), (surface, unit)) \
    X(void, cairo_translate, (cairo_t * cr, double tx, double ty), (cr, tx, ty))
// clang-format on

namespace {
// Found by the loader's own search, as a library the program linked would
// be: the package depends on it.
constexpr const char* CAIRO_LIBRARY = "libcairo.so.2";

struct CairoFunctions {
#define VELNA_CAIRO_POINTER(result, name, parameters, arguments) decltype(&::name) name = nullptr;
    VELNA_CAIRO_FUNCTIONS(VELNA_CAIRO_POINTER)
#undef VELNA_CAIRO_POINTER
};

CairoFunctions g_cairo;

// Every function is looked up at once, so a cairo too old for one of them
// is refused before anything is drawn with it.
std::string load_cairo() {
    void* library = dlopen(CAIRO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        return std::string("cannot load ") + CAIRO_LIBRARY + " (" + (reason != nullptr ? reason : "") + ")";
    }
    CairoFunctions found;
    std::string missing;
#define VELNA_CAIRO_LOOKUP(result, name, parameters, arguments)              \
    found.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
    if (found.name == nullptr && missing.empty()) missing = #name;
    VELNA_CAIRO_FUNCTIONS(VELNA_CAIRO_LOOKUP)
#undef VELNA_CAIRO_LOOKUP
    if (!missing.empty()) return std::string(CAIRO_LIBRARY) + " has no " + missing + " (too old a cairo)";
    g_cairo = found;
    return "";
}

const CairoFunctions& cairo() {
    if (!cairo_load_error().empty()) {
        std::fprintf(stderr, "velna: drawing with cairo, which does not load: %s\n",
                     cairo_load_error().c_str());
        std::abort();
    }
    return g_cairo;
}
}  // namespace

const std::string& cairo_load_error() {
    static const std::string error = load_cairo();
    return error;
}

#define VELNA_CAIRO_FORWARD(result, name, parameters, arguments) \
    extern "C" result name parameters {                          \
        return cairo().name arguments;                           \
    }
VELNA_CAIRO_FUNCTIONS(VELNA_CAIRO_FORWARD)
#undef VELNA_CAIRO_FORWARD
