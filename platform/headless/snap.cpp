#include "platform/headless/snap.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/compose.h"
#include "platform/encoding.h"
#include "platform/graphics.h"
#include "platform/png_palette.h"
#include "platform/text_screen.h"

namespace {
// U+FFFD in UTF-8, spelt as bytes because narrow literals are Shift-JIS.
constexpr char REPLACEMENT_UTF8[] = "\xEF\xBF\xBD";

// A two-byte character goes to the converter whole, so it comes out once.
std::string row_text(int row) {
    std::string text;
    for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
        const TextCell& cell = console_cell(row, col);
        if (cell.half == CellHalf::Lead && col < CONSOLE_COLUMNS &&
            console_cell(row, col + 1).half == CellHalf::Trail) {
            const char pair[2] = {static_cast<char>(cell.byte),
                                  static_cast<char>(console_cell(row, col + 1).byte)};
            text += sjis_to_utf8(std::string_view(pair, 2));
            ++col;
        } else if (cell.byte < 0x20 || cell.byte == 0x7F) {
            // A control byte has no printable form and would break the
            // line structure of the snap.
            text += REPLACEMENT_UTF8;
        } else {
            const char single = static_cast<char>(cell.byte);
            text += sjis_to_utf8(std::string_view(&single, 1));
        }
    }
    const size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

bool write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

bool write_png(const std::string& path) {
    std::vector<uint32_t> pixels(static_cast<size_t>(GFX_WIDTH_DOTS) * GFX_HEIGHT_DOTS);
    compose_picture(pixels.data(), true);
    PalettePicture picture;
    picture.width_dots = GFX_WIDTH_DOTS;
    picture.height_dots = GFX_HEIGHT_DOTS;
    std::vector<uint8_t> indices;
    // The plane's 16 colours and the text's 8 always fit a palette.
    if (!png_index_colours(pixels.data(), pixels.size(), picture.palette, indices)) return false;
    picture.indices = indices.data();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const std::string error = png_write_palette(picture, [file](const uint8_t* bytes, size_t size) {
        return std::fwrite(bytes, 1, size, file) == size;
    });
    const bool closed = std::fclose(file) == 0;
    return error.empty() && closed;
}
}  // namespace

std::string snap_text() {
    std::string text;
    for (int row = 1; row <= console_lines(); ++row) {
        text += row_text(row);
        text += '\n';
    }
    return text;
}

std::string snap_attributes() {
    static constexpr char CODES[] = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    std::string text;
    for (int row = 1; row <= console_lines(); ++row) {
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
            text += CODES[console_cell(row, col).colour & 31];
        }
        text += '\n';
    }
    const CursorState cursor = console_cursor();
    text += "cursor " + std::to_string(cursor.row) + " " + std::to_string(cursor.col) +
            (cursor.visible ? " on " : " off ") + std::to_string(cursor.first_line) + " " +
            std::to_string(cursor.last_line) + "\n";
    return text;
}

bool snap_write(const std::string& path, std::string& error) {
    if (!write_file(path + ".txt", snap_text()) || !write_file(path + ".attr.txt", snap_attributes())) {
        error = "cannot write the snap " + path;
        return false;
    }
    if (!write_png(path + ".png")) {
        error = "cannot write the picture " + path + ".png";
        return false;
    }
    return true;
}
