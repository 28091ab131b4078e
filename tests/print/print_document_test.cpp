#include <string>
#include <string_view>

#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "print/print_document.h"
#include "print_fixture.h"

namespace {

const std::string PR201_START = bytes({27, 'c', '1'});
const std::string PR201_SIZE0 = bytes({27, 'H', 28, 'B', 28}) + "m1/1,1/1,.";
const std::string PR201_SIZE1 = bytes({27, 'H', 28, 'B', 28}) + "m1/1,1/2,.";
const std::string LIPS_START = "\x1b%@\x1bP21;240;4\x1b\\\x1b<";
const std::string LIPS_END = "\x1bP0J\x1b\\";
const std::string LIPS_SIZE0 = "\x1b[0 K\x0e\x1b[0 K\x1bn\x1b[?500 K\x0f";
const std::string CRLF = "\r\n";

// The LIPS rows of a picture as the plane shows it now, dot by dot.
std::string lipsRowsOf(int first, int count) {
    std::string rows;
    for (int y = first; y < first + count; ++y) {
        rows += "\x1b[78;78.r";
        for (int byte = 0; byte < 78; ++byte) {
            int value = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (gfx_point(8 + 8 * byte + bit, y) > 7) value |= 0x80 >> bit;
            }
            rows.push_back(static_cast<char>(value));
        }
    }
    return rows;
}

class PrintDocumentTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        // A picture with dots in black colours and in colours that print
        // white, kept on page 1 as the plot keeps it.
        gfx_line(8, 0, 631, 0, 12);
        gfx_line(100, 50, 300, 350, 9);
        gfx_line(20, 200, 600, 200, 6);
        keepPicture();
        app.currentMode = ModeGraphSettings;
        doc.seriesCount = 2;
        doc.sizeCode = 321;  // the full height of the plane
        // The print settings dialog leaves the text band's colours hidden.
        for (int i = 9; i <= 14; ++i) gfx_palette(i, app.paletteValues[0]);
        gfx_palette(4, app.paletteValues[0]);
    }
    // The LIPS bytes of the text band of n lines after a full picture.
    std::string afterPicture(const std::string& out) const {
        const std::string picture = "\x1b[0`\x1b[78;400;80&u";
        const std::size_t at = out.find(picture);
        if (at == std::string::npos) return "";
        return out.substr(at + picture.size() + 400 * 87 + 9);
    }
    bool paletteRestored() const {
        for (int i = 9; i <= 14; ++i) {
            if (gfx_palette_value(i) != app.paletteValues[static_cast<std::size_t>(i - 7)]) return false;
        }
        return true;
    }
};

TEST_F(PrintDocumentTest, APrinterThatCannotBeReachedIsReportedAndNothingIsPrinted) {
    setenv("VELNA_PRINTER", (dir / "missing" / "printer.prn").c_str(), 1);
    PrintDocument(settings);
    ASSERT_EQ(machine.sleeps.size(), 1u);
    const std::string message = "｢PRINT.SYS｣が登録されていません ....";
    EXPECT_EQ(machine.sleeps[0], std::string(21, ' ') + message + std::string(23, ' '));
    EXPECT_EQ(machine.beeps, 2);
    EXPECT_EQ(machine.jobEvents, (std::vector<std::string>{"start", "failed 0"}));
    EXPECT_EQ(app.errorFlag, -1);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    // The graph stays on the screen, so it gets its colours back even though
    // nothing was printed; entry 4 stays as the dialog set it.
    EXPECT_TRUE(paletteRestored());
    EXPECT_EQ(gfx_palette_value(4), app.paletteValues[0]);
}

TEST_F(PrintDocumentTest, AScreenWithoutAListingSendsOnlyTheStartAndTheEnd) {
    app.currentMode = ModeLoad;
    settings.printFlags = 3;
    PrintDocument(settings);
    EXPECT_TRUE(sameBytes(printed(), LIPS_START + LIPS_END));
    const std::string busy = "---  印刷中([ESC]で中止)  ---";
    EXPECT_EQ(PrintMachine::screenLine(25), std::string(25, ' ') + busy + std::string(26, ' '));
    EXPECT_EQ(console_color_at(25, 26), app.colour(ColourRole::Busy) + 16);
    EXPECT_EQ(machine.jobEvents.back(), "end " + std::to_string(printed().size()));
}

TEST_F(PrintDocumentTest, LipsPictureWithoutHeadingOrTextBand) {
    settings.printFlags = 3 + 16 + 64;  // file name and formulas asked for
    app.fileName = "        .QD3";      // but the document has no name
    PrintDocument(settings);            // and no series draws a formula
    EXPECT_TRUE(sameBytes(printed(), LIPS_START + LIPS_SIZE0 + LIPS_SIZE0 + "\x1b[0`\x1b[78;400;80&u" +
                                         lipsRowsOf(0, 400) + "\x1b[1`\x1b[32e" + LIPS_END));
    EXPECT_TRUE(paletteRestored());
    EXPECT_EQ(gfx_palette_value(4), app.paletteValues[0]) << "entry 4 stays as the dialog set it";
}

TEST_F(PrintDocumentTest, AShortVerticalAxisPrints385Rows) {
    settings.printFlags = 3;
    doc.sizeCode = 311;
    PrintDocument(settings);
    EXPECT_TRUE(sameBytes(printed(), LIPS_START + LIPS_SIZE0 + LIPS_SIZE0 + "\x1b[0`\x1b[78;385;80&u" +
                                         lipsRowsOf(0, 385) + "\x1b[1`\x1b[31e" + LIPS_END));
}

TEST_F(PrintDocumentTest, TheHeadingIsCentredOnTheLineWidthOfTheSize) {
    struct Case {
        int16_t flags;
        const char* fileName;
        std::string text;
        int column;
        std::string before;  // start and size command
        std::string after;   // size command 0 and the picture's first bytes
    };
    const std::string date = system_date_text();
    const std::string lipsPicture = LIPS_SIZE0 + "\x1b[";
    const Case cases[] = {
        // 80 columns: (80 - 35) / 2 + 4 = 26.5, to even 26.
        {3 + 16 + 32, "SAMPLE  .QD3", "File Name = SAMPLE.QD3   " + date, 26, LIPS_START + LIPS_SIZE0,
         lipsPicture},
        // The second LIPS reduction centres on 160 columns.
        {3 + 8 + 16, "A       .QD3", "File Name = A.QD3   ", 74,
         LIPS_START + "\x1b[?2000 K\x0e\x1b[?2000 K\x1bn\x1b[0 K\x0f", lipsPicture},
        {3 + 32, "        .QD3", date, 39, LIPS_START + LIPS_SIZE0, lipsPicture},
        // ESC/P halved: 120 columns, (120 - 23) / 2 + 4 = 52.5, to even 52;
        // its size command 0 is empty, so the picture's set-up follows.
        {2 + 4 + 16, "DATA    .QD3", "File Name = DATA.QD3   ", 52, bytes({27, '@', 27, 'g', 28, 'S', 0, 0}),
         bytes({27, 'l', 22, 27, '3', 24, 27, '*', 39, 112, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove(sink);
        settings.printFlags = c.flags;
        app.fileName = c.fileName;
        PrintDocument(settings);
        const std::string expected = c.before + std::string(static_cast<std::size_t>(c.column - 1), ' ') +
                                     c.text + CRLF + CRLF + CRLF + c.after;
        EXPECT_EQ(printed().substr(0, expected.size()), expected);
    }
}

TEST_F(PrintDocumentTest, Pr201HalfSizeHeadingAndBands) {
    gfx_clear_all();
    settings.printFlags = 1 + 4 + 16;
    app.fileName = "DATA1   .QD3";
    PrintDocument(settings);
    // The heading "File Name = DATA1.QD3   " (24) centred on 160 columns.
    std::string expected = PR201_START + PR201_SIZE1 + std::string(71, ' ') + "File Name = DATA1.QD3   " +
                           CRLF + CRLF + CRLF + PR201_SIZE0 +
                           "\x1bN\x1b!\x1bT16\x1b"
                           "D\x1bL020";
    for (int y0 = 0; y0 <= 400; y0 += 16) expected += "\x1bI0624" + std::string(1248, '\0') + CRLF;
    expected +=
        "\x1bM\x1b"
        "A\x1bL000";
    EXPECT_TRUE(sameBytes(printed(), expected));
}

TEST_F(PrintDocumentTest, CommentsUnderThePictureAreCentredAndPrintedAsABand) {
    settings.printFlags = 3 + 128;
    doc.printComments[0] = "AB";
    PrintDocument(settings);
    const std::string band = afterPicture(printed());
    // Two empty lines, then one line of 20 rows from row 380.
    ASSERT_EQ(band.substr(0, 4), CRLF + CRLF);
    const std::string image = "\x1b[0`\x1b[78;20;80&u";
    ASSERT_EQ(band.substr(4, image.size()), image);
    const std::string imageEnd = "\x1b[1`\x1b[3e";
    ASSERT_EQ(band.size(), 4 + image.size() + 20 * 87 + imageEnd.size() + LIPS_END.size());
    EXPECT_EQ(band.substr(band.size() - imageEnd.size() - LIPS_END.size()), imageEnd + LIPS_END);
    // "AB" is 2 characters wide: drawn from x = (80 - 2) * 4 = 312 on, so in
    // bytes 39 and 40 of the plane row, 38 and 39 of the printed row.
    int blackBytes = 0;
    for (int row = 0; row < 20; ++row) {
        const std::string data = band.substr(4 + image.size() + static_cast<std::size_t>(row) * 87 + 9, 78);
        for (int i = 0; i < 78; ++i) {
            if (data[static_cast<std::size_t>(i)] == 0) continue;
            ++blackBytes;
            EXPECT_TRUE(i == 38 || i == 39) << "row " << row << " byte " << i;
        }
    }
    EXPECT_GT(blackBytes, 0);
    // The graph is back as drawn and the colours are the scheme's again.
    EXPECT_EQ(gfx_point(200, 200), 6);
    EXPECT_EQ(gfx_point(300, 0), 12);
    EXPECT_TRUE(paletteRestored());
}

TEST_F(PrintDocumentTest, TheBandHoldsTheFormulasAndTheCommentsUpToTheLastFilled) {
    struct Case {
        int16_t flags;
        int16_t lineKind1, lineKind2;
        const char* comment0;
        const char* comment2;
        int bandRows;  // 0: nothing follows the picture
    };
    const Case cases[] = {
        {3 + 64 + 128, 1, 5, "first", "third", 100},  // two formulas, comments 0 to 2
        {3 + 64 + 128, 2, 6, "", "", 40},             // one formula and one empty comment
        {3 + 64, 1, 3, "", "kept", 40},               // comments off
        {3 + 128, 1, 3, "", "", 0},                   // only empty comments
        {3 + 64, 6, 10, "", "", 0},                   // no fitted line drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.lineKind1 << " " << c.lineKind2);
        std::filesystem::remove(sink);
        settings.printFlags = c.flags;
        doc.seriesStyle[1].lineKind = c.lineKind1;
        doc.seriesStyle[2].lineKind = c.lineKind2;
        doc.printComments[0] = c.comment0;
        doc.printComments[2] = c.comment2;
        PrintDocument(settings);
        const std::string band = afterPicture(printed());
        if (c.bandRows == 0) {
            EXPECT_EQ(band, LIPS_END);
            continue;
        }
        const std::string image = CRLF + CRLF + "\x1b[0`\x1b[78;" + std::to_string(c.bandRows) + ";";
        EXPECT_EQ(band.substr(0, image.size()), image);
    }
}

TEST_F(PrintDocumentTest, EscDuringThePictureLeavesOutTheBandButEndsTheJob) {
    settings.printFlags = 3 + 128;
    doc.printComments[0] = "never printed";
    machine.keysAtPoll[10] = ESC_KEY;
    PrintDocument(settings);
    const std::string rows = lipsRowsOf(0, 9);
    EXPECT_TRUE(sameBytes(printed(), LIPS_START + LIPS_SIZE0 + LIPS_SIZE0 + "\x1b[0`\x1b[78;400;80&u" + rows +
                                         "\x1b[1`\x1b[32e" + LIPS_END));
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_TRUE(paletteRestored());
    EXPECT_EQ(machine.jobEvents.back(), "end " + std::to_string(printed().size()));
}

// ESC 27, FS 28, SO 14, SI 15.
struct CommandCase {
    Printer printer;
    std::string start;
    std::string end;
    std::string size0;
    std::string size1;
    std::string size2;
    int width0, width1, width2;
};

std::string esc(std::string_view rest) {
    return "\x1b" + std::string(rest);
}

TEST(PrinterCommands, EveryCommandByteForByte) {
    const std::string fs = bytes({28});
    const std::string so = bytes({14});
    const std::string si = bytes({15});
    const CommandCase cases[] = {
        {Printer::PcPr201, esc("c1"), "", esc("H") + fs + "B" + fs + "m1/1,1/1,.",
         esc("H") + fs + "B" + fs + "m1/1,1/2,.", "", 80, 160, 160},
        {Printer::EscP, esc("@"), "", "", esc("g") + fs + "S" + bytes({0, 0}), "", 80, 120, 160},
        {Printer::Lips, esc("%@") + esc("P21;240;4") + esc("\\") + esc("<"), esc("P0J") + esc("\\"),
         esc("[0 K") + so + esc("[0 K") + esc("n") + esc("[?500 K") + si,
         esc("[2 K") + so + esc("[2 K") + esc("n") + esc("[?750 K") + si,
         esc("[?2000 K") + so + esc("[?2000 K") + esc("n") + esc("[0 K") + si, 80, 120, 160},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.printer));
        const PrinterCommandSet& set = printerCommandSet(c.printer);
        EXPECT_EQ(set.start, c.start);
        EXPECT_EQ(set.end, c.end);
        EXPECT_EQ(set.size[0], c.size0);
        EXPECT_EQ(set.size[1], c.size1);
        EXPECT_EQ(set.size[2], c.size2);
        EXPECT_EQ(set.lineWidth_chars[0], c.width0);
        EXPECT_EQ(set.lineWidth_chars[1], c.width1);
        EXPECT_EQ(set.lineWidth_chars[2], c.width2);
    }
}

TEST(PrinterCommands, PrinterAndSizeComeFromTheirBits) {
    // 155 = LIPS, size 2, file name and comments.
    EXPECT_EQ(printerOf(155), Printer::Lips);
    EXPECT_EQ(sizeIndexOf(155), 2);
    EXPECT_EQ(printerOf(2 + 4 + 64), Printer::EscP);
    EXPECT_EQ(sizeIndexOf(2 + 4 + 64), 1);
    EXPECT_EQ(printerOf(1 + 32), Printer::PcPr201);
    EXPECT_EQ(sizeIndexOf(1 + 32), 0);
    // A word that names no printer or a fourth size still picks a real one.
    EXPECT_EQ(printerOf(0), Printer::PcPr201);
    EXPECT_EQ(sizeIndexOf(3 + 12), 2);
}

}  // namespace
