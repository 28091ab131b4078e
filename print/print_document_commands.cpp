#include "print/print_document_commands.h"

#include <algorithm>

using namespace std::string_view_literals;

namespace {

// ESC is 1B, FS 1C, SO 0E and SI 0F. The literals are split wherever a
// letter after an escape would otherwise be read as one more hex digit.
constexpr PrinterCommandSet PC_PR201{
    .start =
        "\x1b"
        "c1",
    .end = "",
    .size = {"\x1b"
             "H"
             "\x1c"
             "B"
             "\x1c"
             "m1/1,1/1,.",
             "\x1b"
             "H"
             "\x1c"
             "B"
             "\x1c"
             "m1/1,1/2,.",
             ""},
    .lineWidth_chars = {80, 160, 160},
};

constexpr PrinterCommandSet ESC_P{
    .start =
        "\x1b"
        "@",
    .end = "",
    .size = {"",
             "\x1b"
             "g"
             "\x1c"
             "S"
             "\0\0"sv,
             ""},
    .lineWidth_chars = {80, 120, 160},
};

constexpr PrinterCommandSet LIPS{
    .start =
        "\x1b"
        "%@"
        "\x1b"
        "P21;240;4"
        "\x1b"
        "\\"
        "\x1b"
        "<",
    .end =
        "\x1b"
        "P0J"
        "\x1b"
        "\\",
    .size = {"\x1b"
             "[0 K"
             "\x0e"
             "\x1b"
             "[0 K"
             "\x1b"
             "n"
             "\x1b"
             "[?500 K"
             "\x0f",
             "\x1b"
             "[2 K"
             "\x0e"
             "\x1b"
             "[2 K"
             "\x1b"
             "n"
             "\x1b"
             "[?750 K"
             "\x0f",
             "\x1b"
             "[?2000 K"
             "\x0e"
             "\x1b"
             "[?2000 K"
             "\x1b"
             "n"
             "\x1b"
             "[0 K"
             "\x0f"},
    .lineWidth_chars = {80, 120, 160},
};

}  // namespace

Printer printerOf(int16_t printFlags) {
    const int printer = printFlags & 3;
    return printer == 0 ? Printer::PcPr201 : static_cast<Printer>(printer);
}

int sizeIndexOf(int16_t printFlags) {
    return std::min((printFlags & 12) / 4, PRINT_SIZE_COUNT - 1);
}

const PrinterCommandSet& printerCommandSet(Printer printer) {
    switch (printer) {
        case Printer::EscP:
            return ESC_P;
        case Printer::Lips:
            return LIPS;
        case Printer::PcPr201:
            break;
    }
    return PC_PR201;
}
