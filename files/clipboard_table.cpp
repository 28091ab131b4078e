#include "files/clipboard_table.h"

#include <string>
#include <vector>

#include "files/text_conversion_rules.h"

namespace {

PastedCell pastedCell(const TextField& field, const FieldFormat& format) {
    const FieldReading reading = readField(field, format);
    switch (reading.kind) {
        case FieldKind::Empty:
            return {};
        case FieldKind::Number:
            return {PastedKind::Number, reading.value};
        case FieldKind::NotANumber:
            return {PastedKind::NotANumber, 0.0};
        case FieldKind::Overflow:
            return {PastedKind::Overflow, 0.0};
    }
    return {};
}

// Spreadsheets part cells by tabs; a table from anywhere else follows the
// rules of a text file.
FieldFormat pastedFormat(const std::vector<std::string>& lines) {
    bool tabs = false, points = false, commas = false;
    for (const std::string& line : lines) {
        tabs = tabs || line.find('\t') != std::string::npos;
        points = points || line.find('.') != std::string::npos;
        commas = commas || line.find(',') != std::string::npos;
    }
    // Cells of a European spreadsheet write 2,5 for 2.5.
    if (tabs) return FieldFormat{TAB_DELIMITER, commas && !points};
    for (const std::string& line : lines) {
        if (!isBlankLine(line)) return fieldFormatOf(line);
    }
    return {};
}

}  // namespace

PastedTable readPastedTable(std::string_view text) {
    std::vector<std::string> lines = textLines(text);
    // A copied range ends with a line break, which opens no row.
    while (!lines.empty() && isBlankLine(lines.back())) lines.pop_back();
    const FieldFormat format = pastedFormat(lines);
    PastedTable table;
    std::size_t first = 0;
    if (lines.size() >= 2) {
        const std::vector<TextField> head = splitFields(lines[0], format);
        if (!holdsNumber(head, format) && holdsNumber(splitFields(lines[1], format), format)) {
            for (const TextField& field : head) table.header.push_back(itemNameText(field.text));
            first = 1;
        }
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        std::vector<PastedCell> row;
        for (const TextField& field : splitFields(lines[i], format)) row.push_back(pastedCell(field, format));
        table.rows.push_back(std::move(row));
    }
    return table;
}
