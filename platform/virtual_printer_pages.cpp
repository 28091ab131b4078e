// The virtual printer's pages as files a desktop can show or print.

#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/cairo_on_demand.h"
#include "platform/png_palette.h"
#include "platform/virtual_printer.h"

namespace {

constexpr double POINTS_AN_INCH = 72.0;
// An A4 sheet is about 595.28 by 841.89 points.
constexpr double A4_WIDTH_POINTS = 210.0 / 25.4 * POINTS_AN_INCH;
constexpr double A4_HEIGHT_POINTS = 297.0 / 25.4 * POINTS_AN_INCH;

// Cairo hands over the document in pieces, the last of them as late as cairo_surface_finish(), so
// the string must live until then.
cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string printed_job_pdf(const PrintedJob& job) {
    if (!cairo_load_error().empty()) return {};
    std::string pdf;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(append_to_string, &pdf, A4_WIDTH_POINTS, A4_HEIGHT_POINTS);
    cairo_t* cr = cairo_create(surface);
    for (const PrinterPage& page : job.pages) {
        // The dots are a mask painted black, each dot kept square-edged at
        // any zoom, so the page shows exactly what a printer would have.
        cairo_surface_t* mask =
            cairo_image_surface_create(CAIRO_FORMAT_A8, page.width_dots, page.height_dots);
        cairo_surface_flush(mask);
        unsigned char* data = cairo_image_surface_get_data(mask);
        const int stride = cairo_image_surface_get_stride(mask);
        // There is no data when the mask could not be made. The error then passes through the
        // pattern to cr, and the final check returns an empty string.
        if (data != nullptr) {
            for (int y = 0; y < page.height_dots; ++y) {
                const uint8_t* from =
                    page.dots.data() + static_cast<size_t>(y) * static_cast<size_t>(page.width_dots);
                // Cairo may pad its rows, so the target steps by stride and the source by page
                // width.
                unsigned char* to = data + static_cast<size_t>(y) * static_cast<size_t>(stride);
                for (int x = 0; x < page.width_dots; ++x) to[x] = from[x] ? 255 : 0;
            }
        }
        cairo_surface_mark_dirty(mask);
        cairo_save(cr);
        // Makes one unit one dot: at 160 an inch, 72 / 160 = 0.45 points. The save and restore
        // around it keep the scale from building up from page to page.
        cairo_scale(cr, POINTS_AN_INCH / job.dpi_x, POINTS_AN_INCH / job.dpi_y);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_mask(cr, pattern);
        cairo_pattern_destroy(pattern);
        cairo_restore(cr);
        cairo_surface_destroy(mask);
        cairo_show_page(cr);
    }
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // Writes out the rest of the document, so it must come before the status is read and pdf is
    // returned.
    cairo_surface_finish(surface);
    const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!drawn || !finished) return {};
    return pdf;
}

std::string printed_page_png(const PrinterPage& page, int dpi_x, int dpi_y) {
    return png_black_on_white(page.dots.data(), page.width_dots, page.height_dots, dpi_x, dpi_y);
}
