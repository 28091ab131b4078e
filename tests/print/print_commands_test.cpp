#include <string>
#include <string_view>

#include "print/print_document_commands.h"
#include "print_fixture.h"

namespace {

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
