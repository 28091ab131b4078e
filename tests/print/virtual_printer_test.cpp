// The virtual printer reads what the print module sends: its pages must
// show the hard copy's bit image dot for dot and the listings' lines where a
// printer would put them.

#include "platform/virtual_printer.h"

#include <string>
#include <vector>

#include "document/model/mode_codes.h"
#include "print/listing.h"
#include "print/print_document.h"
#include "print_fixture.h"

namespace {

struct HardCopyCase {
    const char* name;
    int16_t printFlags;
    int sizeCode;
    PrinterLanguage language;
    int dotWidth;   // page dots across one plane dot
    int dotHeight;  // page dots down one plane dot
    int printedRows;
};

// A full picture sends its rows up to and including row 400 in whole bands,
// so the last band runs past the plane, which prints white; a short
// vertical axis sends 384 rows (385 in LIPS).
const HardCopyCase HARD_COPIES[] = {
    {"Pr201Normal", 1, 321, PrinterLanguage::PcPr201, 2, 2, 408},
    {"Pr201Half", 1 + 4, 321, PrinterLanguage::PcPr201, 1, 1, 416},
    {"Pr201SecondIndex", 1 + 8, 321, PrinterLanguage::PcPr201, 1, 1, 416},
    {"Pr201ShortAxis", 1, 311, PrinterLanguage::PcPr201, 2, 2, 392},
    {"EscPHalf", 2 + 4, 321, PrinterLanguage::EscP, 1, 1, 408},
    {"EscPShortAxis", 2 + 4, 311, PrinterLanguage::EscP, 1, 1, 408},
    {"LipsNormal", 3, 321, PrinterLanguage::Lips, 3, 3, 400},
    {"LipsTwoThirds", 3 + 4, 321, PrinterLanguage::Lips, 2, 2, 400},
    {"LipsOneThird", 3 + 8, 321, PrinterLanguage::Lips, 1, 1, 400},
    {"LipsShortAxis", 3 + 4, 311, PrinterLanguage::Lips, 2, 2, 385},
};

class VirtualPrinterHardCopy : public PrintTest, public ::testing::WithParamInterface<HardCopyCase> {};

TEST_P(VirtualPrinterHardCopy, ThePageShowsThePlaneDotForDot) {
    const HardCopyCase& c = GetParam();
    // Dots of every colour all over the plane, black and white ones mixed.
    uint32_t seed = 12345;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            seed = seed * 1103515245u + 12345u;
            gfx_pset(x, y, static_cast<int>((seed >> 16) & 15));
        }
    }
    keepPicture();
    app.currentMode = ModeGraphSettings;
    doc.sizeCode = c.sizeCode;
    settings.printFlags = c.printFlags;
    PrintDocument(settings);

    const PrintedJob job = render_print_job(printed());
    EXPECT_EQ(job.language, c.language);
    ASSERT_EQ(job.pages.size(), 1u);
    ASSERT_FALSE(job.images.empty());
    const PrintedImage& first = job.images.front();
    // The bands of a matrix printer follow each other without a gap or an
    // overlap; LIPS sends the picture as one image.
    int rows = 0;
    for (const PrintedImage& image : job.images) {
        EXPECT_EQ(image.x_dots, first.x_dots);
        EXPECT_EQ(image.y_dots, first.y_dots + rows * c.dotHeight);
        EXPECT_EQ(image.dot_width, c.dotWidth);
        EXPECT_EQ(image.dot_height, c.dotHeight);
        EXPECT_EQ(image.columns, 624);
        rows += image.rows;
    }
    EXPECT_EQ(rows, c.printedRows);

    const PrinterPage& page = job.pages.front();
    int wrong = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < 624; ++x) {
            const bool black = y < 400 && gfx_point(8 + x, y) > 7;
            for (int dy = 0; dy < c.dotHeight; ++dy)
                for (int dx = 0; dx < c.dotWidth; ++dx)
                    if (page.black(first.x_dots + x * c.dotWidth + dx, first.y_dots + y * c.dotHeight + dy) !=
                        black)
                        ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Nothing else is on the page.
    int outside = 0;
    for (int y = 0; y < page.height_dots; ++y)
        for (int x = 0; x < page.width_dots; ++x) {
            const bool inside = x >= first.x_dots && x < first.x_dots + 624 * c.dotWidth &&
                                y >= first.y_dots && y < first.y_dots + rows * c.dotHeight;
            if (!inside && page.black(x, y)) ++outside;
        }
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(AllPrintersAndSizes, VirtualPrinterHardCopy, ::testing::ValuesIn(HARD_COPIES),
                         [](const auto& info) { return std::string(info.param.name); });

struct ListingCase {
    Printer printer;
    int lineSpacing_dots;  // 1/6 inch at the language's resolution
    int glyphHeight_dots;
    int cellWidth_dots;  // one column of the 160- or 120-column listing
};

TEST_F(PrintTest, AListingPrintsItsLinesOnTheRowsOfItsLineSpacing) {
    const ListingCase cases[] = {
        {Printer::PcPr201, 20, 16, 8},
        {Printer::EscP, 30, 24, 12},
        {Printer::Lips, 40, 32, 16},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.printer));
        std::filesystem::remove(sink);
        ListingBlock block;
        block.cols = 20;
        block.header = " No.  重量";
        block.body = {{"line 1"}, {"line 2"}};
        const PrinterCommandSet& commands = printerCommandSet(c.printer);
        printer_set_width(160);
        printer_write(commands.start);
        printListing(block, {"y = 2x"}, commands);
        printer_write(commands.end);
        printer_job_end();

        const PrintedJob job = render_print_job(printed());
        ASSERT_EQ(job.pages.size(), 1u);
        const int tab = listingTab(commands.lineWidth_chars[1], block.cols);
        const std::vector<std::string> texts = {std::string(20, '='), " No.  重量", "line 1", "line 2",
                                                std::string(20, '='), "     y = 2x"};
        ASSERT_EQ(job.lines.size(), texts.size());
        const PrinterPage& page = job.pages.front();
        for (size_t i = 0; i < texts.size(); ++i) {
            const PrintedLine& line = job.lines[i];
            EXPECT_EQ(line.text, std::string(static_cast<size_t>(tab - 1), ' ') + texts[i]);
            EXPECT_EQ(line.y_dots, static_cast<int>(i) * c.lineSpacing_dots);
            // The rule of "=" fills its columns and only those.
            if (texts[i][0] != '=') continue;
            int black_in_columns = 0;
            int black_before = 0;
            for (int y = line.y_dots; y < line.y_dots + c.glyphHeight_dots; ++y)
                for (int x = 0; x < (tab - 1 + 20) * c.cellWidth_dots; ++x)
                    (x < (tab - 1) * c.cellWidth_dots ? black_before : black_in_columns) += page.black(x, y);
            EXPECT_EQ(black_before, 0);
            EXPECT_GT(black_in_columns, 20 * c.glyphHeight_dots / 8);
        }
        // The two-byte characters are drawn: the header has dots right of
        // " No.  ".
        int kanji_dots = 0;
        const int kanji_x = (tab - 1 + 6) * c.cellWidth_dots;
        for (int y = job.lines[1].y_dots; y < job.lines[1].y_dots + c.glyphHeight_dots; ++y)
            for (int x = kanji_x; x < kanji_x + 4 * c.cellWidth_dots; ++x) kanji_dots += page.black(x, y);
        EXPECT_GT(kanji_dots, 4 * c.glyphHeight_dots);
        // Between the lines the paper stays white.
        for (size_t i = 0; i < texts.size(); ++i)
            for (int y = static_cast<int>(i) * c.lineSpacing_dots + c.glyphHeight_dots;
                 y < static_cast<int>(i + 1) * c.lineSpacing_dots; ++y)
                for (int x = 0; x < page.width_dots; ++x) ASSERT_FALSE(page.black(x, y)) << x << "," << y;
    }
}

TEST_F(PrintTest, APrintIntoAFileOfTheStartDirectorySaysTheFileName) {
    unsetenv("VELNA_PRINTER");
    setenv("CUPS_SERVER", (dir / "no-cups.sock").c_str(), 1);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    app.currentMode = ModeResults;
    settings.printFlags = 1;
    PrintDocument(settings);
    std::filesystem::current_path(before);
    unsetenv("CUPS_SERVER");
    ASSERT_EQ(printer_job_files().size(), 1u);
    const std::string name = printer_job_files().front();
    EXPECT_TRUE(std::filesystem::exists(dir / name));
    ASSERT_FALSE(machine.sleeps.empty());
    const std::string message = "印刷結果をファイル " + name + " に保存しました ....";
    EXPECT_NE(machine.sleeps.back().find(message), std::string::npos) << machine.sleeps.back();
}

TEST(VirtualPrinter, LongJobsRunOnToTheNextPageAndFormFeedStartsOne) {
    std::string lines =
        "\x1b"
        "c1";
    for (int i = 0; i < 80; ++i) lines += "A\r\n";
    PrintedJob job = render_print_job(lines);
    // 1403 dots of A4 at 120 dots an inch take 70 lines of 20 dots.
    ASSERT_EQ(job.pages.size(), 2u);
    ASSERT_EQ(job.lines.size(), 80u);
    EXPECT_EQ(job.lines[69].page, 0);
    EXPECT_EQ(job.lines[69].y_dots, 1380);
    EXPECT_EQ(job.lines[70].page, 1);
    EXPECT_EQ(job.lines[70].y_dots, 0);

    job = render_print_job("\x1b@A\r\n\fB\r\n");
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.lines[1].page, 1);
    EXPECT_EQ(job.lines[1].y_dots, 0);
    EXPECT_EQ(job.dpi_x, 180);
}

TEST(VirtualPrinter, CutOffJobsAndEscapesOfOtherPrintersAreSafe) {
    // A bit image that claims more columns than follow, a control sequence
    // without its end and a FS scale without its point must end quietly.
    for (const std::string& job :
         {std::string("\x1b"
                      "c1\x1bS9999\x01\x02"),
          std::string("\x1b@\x1b*\x27\xff\xff\x01"), std::string("\x1b%@\x1b[78;78.r\x01"),
          std::string("\x1b%@\x1b[999999999999;5&u\x1b[3;.r"),
          std::string("\x1b"
                      "c1\x1cm1/1,"),
          std::string("\x81")}) {
        const PrintedJob printed = render_print_job(job);
        EXPECT_EQ(printed.pages.size(), 1u);
    }
    EXPECT_TRUE(render_print_job("").pages.empty());
}

TEST(VirtualPrinter, PagesBecomeAPdfAndPngs) {
    const PrintedJob job = render_print_job("\x1b%@A\r\n\fB\r\n");
    ASSERT_EQ(job.pages.size(), 2u);
    const std::string pdf = printed_job_pdf(job);
    ASSERT_TRUE(pdf.starts_with("%PDF-"));
    // One page object per sheet.
    size_t pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 2u);
    const std::string png = printed_page_png(job.pages[0], job.dpi_x, job.dpi_y);
    EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n"));
}

}  // namespace
