/*
 * Turns the bytes of a print job into pages of dots, with a record of where each text line and
 * image landed. The start sequence picks the language; one interpreter then walks the bytes from
 * front to back, moving a head and stamping dots on paper that gains sheets as they are reached.
 * The languages share the head, margin, cell width and line spacing and differ in their escape
 * handling. Height counts from the top of the first page and is split into page and row when
 * needed. Pending text must be closed before the head moves down.
 */
#include "platform/virtual_printer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/font.h"
#include "platform/text_screen.h"

namespace {

constexpr char ESC = 0x1b;
constexpr char FS = 0x1c;
constexpr double A4_WIDTH_INCHES = 210.0 / 25.4;
constexpr double A4_HEIGHT_INCHES = 297.0 / 25.4;

// The paper runs on from page to page as continuous form does; a text line
// that would cross the foot of a page starts on the next one instead.
class Paper {
public:
    // At 160 by 120 dots an inch a sheet comes to 1323 by 1403 dots.
    Paper(PrintedJob& job, int dpi_x, int dpi_y) : job_(job) {
        job_.dpi_x = dpi_x;
        job_.dpi_y = dpi_y;
        width_dots_ = static_cast<int>(std::lround(A4_WIDTH_INCHES * dpi_x));
        height_dots_ = static_cast<int>(std::lround(A4_HEIGHT_INCHES * dpi_y));
    }

    int height_dots() const { return height_dots_; }

    // Adds every sheet up to the given one, so pages that were skipped exist as blank sheets and
    // the index is valid afterwards.
    void ensure_page(int page) {
        while (static_cast<int>(job_.pages.size()) <= page) {
            PrinterPage sheet;
            sheet.width_dots = width_dots_;
            sheet.height_dots = height_dots_;
            sheet.dots.assign(static_cast<size_t>(width_dots_) * static_cast<size_t>(height_dots_), 0);
            job_.pages.push_back(std::move(sheet));
        }
    }

    // y_dots counts from the top of the first page.
    void set(int x_dots, long y_dots) {
        // Dots beyond the left or right edge are dropped, not wrapped. There is no lower limit:
        // with 1403 rows a page, y 1500 is row 97 of page 1.
        if (x_dots < 0 || x_dots >= width_dots_ || y_dots < 0) return;
        const int page = static_cast<int>(y_dots / height_dots_);
        ensure_page(page);
        const long row = y_dots % height_dots_;
        job_.pages[static_cast<size_t>(page)]
            .dots[static_cast<size_t>(row) * static_cast<size_t>(width_dots_) + static_cast<size_t>(x_dots)] =
            1;
    }

    void fill(int x_dots, long y_dots, int width, int height) {
        for (int dy = 0; dy < height; ++dy)
            for (int dx = 0; dx < width; ++dx) set(x_dots + dx, y_dots + dy);
    }

private:
    PrintedJob& job_;
    int width_dots_ = 0;
    int height_dots_ = 0;
};

class Interpreter {
public:
    // dpi_x() and dpi_y() read job_ while paper_ is being built, so job_ must stay declared before
    // paper_.
    Interpreter(PrintedJob& job, std::string_view bytes)
        : job_(job), in_(bytes), paper_(job, dpi_x(), dpi_y()) {
        reset();
    }

    void run() {
        while (at_ < in_.size()) {
            const auto c = static_cast<uint8_t>(in_[at_++]);
            if (c == ESC) {
                escape();
            } else if (c == FS) {
                field_separator();
            } else if (c == '\r') {
                carriage_return();
            } else if (c == '\n') {
                line_feed();
            } else if (c == '\f') {
                form_feed();
            } else if (c == 0x0e) {
                // The shift state matters only to the LIPS pitch command; character() tells
                // two-byte characters by their lead byte.
                two_byte_set_ = true;
            } else if (c == 0x0f) {
                two_byte_set_ = false;
            } else if (c >= 0x20 && c != 0x7f) {
                character(c);
            }
        }
        // The job may stop without a line end, so the last text is recorded here.
        end_line();
        // A job that put nothing on paper still yields one blank sheet; a job of no bytes yields
        // none.
        if (job_.pages.empty() && !in_.empty()) paper_.ensure_page(0);
    }

private:
    int dpi_x() const {
        switch (job_.language) {
            case PrinterLanguage::PcPr201:
                return 160;
            case PrinterLanguage::EscP:
                return 180;
            case PrinterLanguage::Lips:
                return 240;
        }
        return 160;
    }
    // The PC-PR201 feeds paper in 1/120 inch, its 8-dot images at half that.
    int dpi_y() const { return job_.language == PrinterLanguage::PcPr201 ? 120 : dpi_x(); }

    // Leaves y_dots_ alone, so a reset in mid-job does not climb back up the paper. The pending
    // line stays open too.
    void reset() {
        cell_width_dots_ = dpi_x() / 10;
        line_spacing_dots_ = dpi_y() / 6.0;
        margin_dots_ = 0;
        x_dots_ = 0;
        two_byte_set_ = false;
    }

    // Bytes of a parameter that may run past the end of a cut-off job.
    uint8_t next() { return at_ < in_.size() ? static_cast<uint8_t>(in_[at_++]) : 0; }
    // Takes the full count of bytes whatever they hold and skips those that are not digits: a
    // space, 2 and 4 give 24.
    int decimal(int digits) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            const uint8_t c = next();
            if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
        }
        return value;
    }

    void escape() {
        switch (job_.language) {
            case PrinterLanguage::PcPr201:
                pr201_escape();
                return;
            case PrinterLanguage::EscP:
                escp_escape();
                return;
            case PrinterLanguage::Lips:
                lips_escape();
                return;
        }
    }

    void pr201_escape() {
        const uint8_t command = next();
        switch (command) {
            case 'c':
                // The parameter has no effect but must be consumed, or it would be read as text.
                next();
                reset();
                return;
            case 'T':
                line_spacing_dots_ = decimal(2) * dpi_y() / 120.0;
                return;
            case 'A':
                line_spacing_dots_ = dpi_y() / 6.0;
                return;
            case 'B':
                line_spacing_dots_ = dpi_y() / 8.0;
                return;
            case 'L':
                // Counts tenths of an inch whatever the pitch: 005 gives 5 * 160 / 10 = 80 dots.
                set_margin(decimal(3) * dpi_x() / 10);
                return;
            case 'S':
                // 8 needles a column at 80 x 60 dots an inch.
                bit_image(decimal(4), 1, false, 2, 2);
                return;
            case 'I':
                bit_image(decimal(4), 2, false, 1, 1);
                return;
            default:
                return;
        }
    }

    void escp_escape() {
        const uint8_t command = next();
        switch (command) {
            case '@':
                reset();
                return;
            case 'P':
                cell_width_dots_ = dpi_x() / 10;
                return;
            case 'M':
                cell_width_dots_ = dpi_x() / 12;
                return;
            case 'g':
                cell_width_dots_ = dpi_x() / 15;
                return;
            case 'l':
                // Counts cells of the pitch in force now: 5 cells at 12 an inch are 5 * 15 = 75
                // dots. A later change of pitch does not move the margin.
                set_margin(next() * cell_width_dots_);
                return;
            case 'Q':
                next();
                return;
            case '0':
                line_spacing_dots_ = dpi_y() / 8.0;
                return;
            case '2':
                line_spacing_dots_ = dpi_y() / 6.0;
                return;
            case '3':
                line_spacing_dots_ = next() * dpi_y() / 180.0;
                return;
            case '*': {
                const uint8_t mode = next();
                // Read in a statement of its own because the low byte comes first and C++ does not
                // fix the order of two calls joined by "|". Bytes 0x2c and 0x01 give 300 columns.
                const int low = next();
                const int columns = low | (next() << 8);
                const bool deep = mode >= 32;
                // Dots an inch across by mode; 24-needle modes are 180 high.
                int across = 60;
                if (mode == 1 || mode == 2 || mode == 33) across = 120;
                if (mode == 3) across = 240;
                if (mode == 38) across = 90;
                if (mode == 39) across = 180;
                // Both depths cover 24 rows of the page: 8 dots three high or 24 dots one high.
                // The floor of one is for mode 3, where 180 / 240 truncates to 0.
                bit_image(columns, deep ? 3 : 1, true, std::max(1, dpi_x() / across), deep ? 1 : 3);
                return;
            }
            default:
                return;
        }
    }

    void lips_escape() {
        const uint8_t command = next();
        switch (command) {
            case '%':
                next();
                return;
            case 'P':
                // A device control string runs to ESC "\".
                while (at_ < in_.size()) {
                    // The second byte is taken only after an ESC. A string that never ends
                    // swallows the rest of the job.
                    if (next() == ESC && next() == '\\') return;
                }
                return;
            case '<':
            case 'c':
                reset();
                return;
            case '[':
                lips_control_sequence();
                return;
            default:
                return;
        }
    }

    // Gathers a sequence up to its final byte, then runs it. The list starts with one 0, so
    // lips_command() can read p[0] unchecked and an omitted parameter counts as 0.
    void lips_control_sequence() {
        bool private_mode = false;
        std::vector<int> parameters{0};
        std::string intermediates;
        for (;;) {
            if (at_ >= in_.size()) return;
            const uint8_t c = next();
            if (c == '?') {
                private_mode = true;
            } else if (c >= '0' && c <= '9') {
                // The cap keeps a long run of digits from overflowing: 1000000 * 10 + 9 still fits
                // an int.
                parameters.back() = std::min(parameters.back() * 10 + (c - '0'), 1000000);
            } else if (c == ';') {
                parameters.push_back(0);
            } else if (c >= 0x20 && c <= 0x2f) {
                intermediates += static_cast<char>(c);
            } else if (c >= 0x40 && c <= 0x7e) {
                lips_command(static_cast<char>(c), intermediates, parameters, private_mode);
                return;
            } else {
                return;
            }
        }
    }

    void lips_command(char final, const std::string& intermediates, const std::vector<int>& p,
                      bool private_mode) {
        if (final == '`' && intermediates.empty()) {
            // Columns count from 1 at the paper's edge, not from the margin, and 0 is taken as 1.
            // Column 11 at 24 dots a cell is dot 240.
            x_dots_ = std::max(p[0] - 1, 0) * cell_width_dots_;
        } else if (final == 'e' && intermediates.empty()) {
            // Closed first, so that the text is recorded at the height where it was drawn.
            end_line();
            y_dots_ += std::max(p[0], 1) * line_spacing_dots_;
        } else if (final == 'K' && intermediates == " ") {
            // The pitch of the one-byte set; the two-byte set follows it.
            if (two_byte_set_) return;
            if (private_mode) {
                // The private form counts hundredths of a character an inch: 1200 gives 240 * 100
                // / 1200 = 20 dots.
                if (p[0] > 0) cell_width_dots_ = std::max(1, dpi_x() * 100 / p[0]);
                return;
            }
            static constexpr int CHARS_AN_INCH[] = {10, 12, 15, 6, 3, 9, 4};
            // An index outside the table leaves the pitch as it was; index 3 gives 240 / 6 = 40
            // dots.
            if (p[0] >= 0 && p[0] < 7) cell_width_dots_ = dpi_x() / CHARS_AN_INCH[p[0]];
        } else if (final == 'u' && intermediates == "&") {
            // Opens an image at the head, which itself stays put while the raster rows are drawn.
            // A resolution of 120 makes each dot 2 by 2; a missing one, or one above 240, gives
            // single dots.
            const int resolution = p.size() > 2 ? p[2] : 0;
            lips_dot_dots_ = resolution > 0 ? std::max(1, dpi_x() / resolution) : 1;
            lips_image_x_dots_ = x_dots_;
            lips_image_y_dots_ = static_cast<long>(y_dots_);
            PrintedImage image;
            image.page = static_cast<int>(lips_image_y_dots_ / paper_.height_dots());
            image.x_dots = lips_image_x_dots_;
            image.y_dots = static_cast<int>(lips_image_y_dots_ % paper_.height_dots());
            image.dot_width = lips_dot_dots_;
            image.dot_height = lips_dot_dots_;
            // The width arrives in bytes of eight dots. The rows start at 0 and are counted as the
            // raster commands come in.
            image.columns = (p[0] > 0 ? p[0] : 0) * 8;
            job_.images.push_back(image);
        } else if (final == 'r' && intermediates == ".") {
            // The data is consumed here as raw bytes, so one that equals ESC or a line feed is not
            // taken for a command. With dots two wide, the first bit of the second byte lands 16
            // dots from the left.
            const int count = std::max(p[0], 0);
            for (int i = 0; i < count; ++i) {
                const uint8_t byte = next();
                for (int bit = 0; bit < 8; ++bit) {
                    if ((byte & (0x80 >> bit)) == 0) continue;
                    paper_.fill(lips_image_x_dots_ + (i * 8 + bit) * lips_dot_dots_, lips_image_y_dots_,
                                lips_dot_dots_, lips_dot_dots_);
                }
            }
            lips_image_y_dots_ += lips_dot_dots_;
            if (!job_.images.empty()) ++job_.images.back().rows;
        }
    }

    void field_separator() {
        const uint8_t command = next();
        if (job_.language == PrinterLanguage::EscP) {
            if (command == 'S' || command == 'T') {
                // Two parameter bytes are dropped so that they do not print.
                next();
                next();
            }
            return;
        }
        if (job_.language != PrinterLanguage::PcPr201 || command != 'm') return;
        // FS "m" tall/over,wide/over "." scales the characters.
        std::string scale;
        while (at_ < in_.size()) {
            const char c = static_cast<char>(next());
            if (c == '.') break;
            scale += c;
        }
        const size_t comma = scale.find(',');
        // Searched from the comma on, to pass over the slash of the tall pair.
        const size_t slash = scale.find('/', comma == std::string::npos ? 0 : comma);
        if (comma == std::string::npos || slash == std::string::npos) return;
        const int wide = std::atoi(scale.c_str() + comma + 1);
        const int over = std::atoi(scale.c_str() + slash + 1);
        // Scales the default cell, not the current one, so repeated commands do not build up:
        // 1/1,2/1 gives 16 * 2 / 1 = 32 dots. The tall pair is ignored.
        if (wide > 0 && over > 0) cell_width_dots_ = std::max(1, dpi_x() / 10 * wide / over);
    }

    // Columns of needles; byte b of a column holds rows 8b to 8b + 7.
    void bit_image(int columns, int bytes_per_column, bool top_dot_in_bit7, int dot_width, int dot_height) {
        PrintedImage image;
        const long top = static_cast<long>(y_dots_);
        image.page = static_cast<int>(top / paper_.height_dots());
        image.x_dots = x_dots_;
        image.y_dots = static_cast<int>(top % paper_.height_dots());
        image.dot_width = dot_width;
        image.dot_height = dot_height;
        image.columns = columns;
        image.rows = 8 * bytes_per_column;
        for (int column = 0; column < columns; ++column) {
            for (int b = 0; b < bytes_per_column; ++b) {
                // Taken raw, control codes included. In a cut-off job the missing bytes read as 0
                // and leave the paper white.
                const uint8_t byte = next();
                for (int k = 0; k < 8; ++k) {
                    if ((byte & (1 << k)) == 0) continue;
                    // The second byte's 0x80 is row 15 with bit 0 on top, but row 8 with bit 7 on
                    // top.
                    const int row = 8 * b + (top_dot_in_bit7 ? 7 - k : k);
                    paper_.fill(x_dots_ + column * dot_width, top + row * dot_height, dot_width, dot_height);
                }
            }
        }
        // The head ends just right of the image, so what follows on the line joins on: 300 columns
        // two dots wide move it 600.
        x_dots_ += columns * dot_width;
        job_.images.push_back(image);
    }

    // Two fifteenths of an inch: 16 dots at 120 an inch, 24 at 180 and 32 at 240.
    int glyph_height_dots() const { return dpi_y() * 2 / 15; }

    void character(uint8_t c) {
        uint16_t code = c;
        int cells = 1;
        // A lead byte that ends the job has no partner and is handled as a one-byte character.
        if (sjis_is_lead(c) && at_ < in_.size()) {
            code = static_cast<uint16_t>(c << 8 | next());
            cells = 2;
        }
        if (line_text_.empty()) {
            // A line that would cross the foot of the page goes on the next.
            const long top = static_cast<long>(y_dots_);
            // Tested for the first character only, so a line is never split. With 1403 rows and
            // 16-dot glyphs, a line at row 1387 just fits, and one at 1390 moves to 1403, the top
            // of the next page.
            const long row = top % paper_.height_dots();
            if (row + glyph_height_dots() > paper_.height_dots())
                y_dots_ = static_cast<double>(top - row + paper_.height_dots());
            line_x_dots_ = x_dots_;
        }
        line_text_ += static_cast<char>(code >> (cells == 2 ? 8 : 0));
        if (cells == 2) line_text_ += static_cast<char>(code & 0xff);
        // A blank draws nothing but is kept in the text and moves the head.
        if (code != ' ') draw_glyph(code, cells);
        x_dots_ += cells * cell_width_dots_;
    }

    void draw_glyph(uint16_t code, int cells) {
        const Glyph glyph = font_glyph(code);
        const int width = cells * cell_width_dots_;
        const int height = glyph_height_dots();
        // Expects a glyph width that is a multiple of 8.
        const int bytes_per_row = glyph.width_dots / 8;
        const long top = static_cast<long>(y_dots_);
        // Walks the page's dots and looks up the font dot for each, so a widened glyph has no
        // gaps: 8 dots stretched to 16 make page dots 6 and 7 both read font dot 3. Only black is
        // written, so overprinting adds to what is there.
        for (int ty = 0; ty < height; ++ty) {
            const int sy = ty * FONT_HEIGHT_DOTS / height;
            for (int tx = 0; tx < width; ++tx) {
                const int sx = tx * glyph.width_dots / width;
                const uint8_t byte = glyph.rows[sy * bytes_per_row + sx / 8];
                if (byte & (0x80 >> (sx % 8))) paper_.set(x_dots_ + tx, top + ty);
            }
        }
    }

    // A margin set at the start of a line moves the head there at once.
    void set_margin(int margin_dots) {
        // In mid-line the head stays, and the new margin takes effect at the next carriage return
        // or form feed.
        if (x_dots_ == margin_dots_) x_dots_ = margin_dots;
        margin_dots_ = margin_dots;
    }

    // Does nothing without pending text, so a return followed by a feed records one line, not two.
    // The callers move the head.
    void end_line() {
        if (line_text_.empty()) return;
        const long top = static_cast<long>(y_dots_);
        PrintedLine line;
        line.page = static_cast<int>(top / paper_.height_dots());
        line.x_dots = line_x_dots_;
        line.y_dots = static_cast<int>(top % paper_.height_dots());
        line.text = std::move(line_text_);
        job_.lines.push_back(std::move(line));
        // A moved-from string has no specified content, and an empty one is what marks the start
        // of a line.
        line_text_.clear();
    }

    void carriage_return() {
        end_line();
        x_dots_ = margin_dots_;
    }

    void line_feed() {
        end_line();
        // The column is kept; only a carriage return or form feed goes back to the margin.
        y_dots_ += line_spacing_dots_;
    }

    void form_feed() {
        end_line();
        const long top = static_cast<long>(y_dots_);
        const long height = paper_.height_dots();
        // The page being left must exist even if blank. The next one is made only when something
        // lands on it, so a closing form feed adds no empty sheet.
        paper_.ensure_page(static_cast<int>(top / height));
        y_dots_ = static_cast<double>((top / height + 1) * height);
        x_dots_ = margin_dots_;
    }

    PrintedJob& job_;
    // Only a view, so the job's bytes must outlive the interpreter.
    std::string_view in_;
    size_t at_ = 0;
    Paper paper_;
    int cell_width_dots_ = 0;
    // Fractional, as is y_dots_, because eight lines an inch at 180 dots is 22.5: two feeds give
    // 45, where whole steps would drift.
    double line_spacing_dots_ = 0.0;
    int margin_dots_ = 0;
    int x_dots_ = 0;
    double y_dots_ = 0.0;
    bool two_byte_set_ = false;
    std::string line_text_;
    int line_x_dots_ = 0;
    // Set when a LIPS image opens and used by each raster row after it, apart from the head.
    int lips_dot_dots_ = 1;
    int lips_image_x_dots_ = 0;
    long lips_image_y_dots_ = 0;
};

// Only looks at the start sequence; the interpreter meets it again as the job's first command.
PrinterLanguage language_of(std::string_view bytes) {
    if (bytes.starts_with("\x1b%@")) return PrinterLanguage::Lips;
    if (bytes.starts_with("\x1b@")) return PrinterLanguage::EscP;
    return PrinterLanguage::PcPr201;
}

}  // namespace

bool PrinterPage::black(int x_dots, int y_dots) const {
    // Points off the sheet read as white.
    if (x_dots < 0 || y_dots < 0 || x_dots >= width_dots || y_dots >= height_dots) return false;
    return dots[static_cast<size_t>(y_dots) * static_cast<size_t>(width_dots) +
                static_cast<size_t>(x_dots)] != 0;
}

PrintedJob render_print_job(std::string_view bytes) {
    PrintedJob job;
    // Must be set before the interpreter is built, which takes its resolution from it.
    job.language = language_of(bytes);
    Interpreter(job, bytes).run();
    return job;
}
