#pragma once
// A printer on paper that the desktop can show: it reads a job in one of the
// program's three printer languages and lays it out on A4 pages at that
// language's resolution, so a job can go to a PDF file, PNG pictures or a
// desktop printer instead of a matrix printer that no longer exists.
//
// Only what the program itself sends is understood: text in one- and
// two-byte characters, character pitch, line spacing, left margin, bit
// images and form feed. Everything else is skipped.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class PrinterLanguage { PcPr201, EscP, Lips };

// One sheet of paper, one byte a dot: 1 black, 0 white.
struct PrinterPage {
    int width_dots = 0;
    int height_dots = 0;
    std::vector<uint8_t> dots;

    bool black(int x_dots, int y_dots) const;
};

// Where a bit image dot (column, row of the image as sent) landed: every dot
// of the image covers dot_width x dot_height dots of the page.
struct PrintedImage {
    int page = 0;
    int x_dots = 0;
    int y_dots = 0;
    int dot_width = 1;
    int dot_height = 1;
    int columns = 0;
    int rows = 0;
};

// A text line as it was laid out: its top on the page and its characters.
struct PrintedLine {
    int page = 0;
    int x_dots = 0;
    int y_dots = 0;
    std::string text;
};

struct PrintedJob {
    PrinterLanguage language = PrinterLanguage::PcPr201;
    int dpi_x = 0;
    int dpi_y = 0;
    std::vector<PrinterPage> pages;
    std::vector<PrintedImage> images;
    std::vector<PrintedLine> lines;
};

// The language comes from the job's start sequence; a job without one (the
// file list, say) is read as PC-PR201.
PrintedJob render_print_job(std::string_view bytes);

// The pages as one PDF document of A4 pages; empty when cairo fails or
// does not load.
std::string printed_job_pdf(const PrintedJob& job);
// One page as a black-and-white PNG that carries its resolution.
std::string printed_page_png(const PrinterPage& page, int dpi_x, int dpi_y);
