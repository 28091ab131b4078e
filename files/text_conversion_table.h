#pragma once
// A text file of numbers as a table and as the document it gives: the
// analysis that the dialog is built from, the rows of the chosen fields, and
// the document with the settings it takes. Pure: the bytes come in and the
// document goes out, so the load, the file named at start and the batch runs
// all convert alike.

#include <string>
#include <string_view>
#include <vector>

#include "document/model/document.h"
#include "files/text_conversion_rules.h"
#include "platform/dos_error.h"

struct TextAnalysis {
    // NotATextFile, SingleDataItem, or InputPastEnd for a text without a
    // line that holds data.
    DosError error = DosError::None;
    TextEncoding encoding = TextEncoding::ShiftJis;
    FieldFormat format;
    std::vector<std::string> lines;  // the decoded text
    // The header line's fields when the first line that holds data named
    // the columns, empty otherwise.
    std::vector<TextField> header;
    bool hasHeader = false;
    std::size_t firstDataLine = 0;  // index into lines of the first row
    int fieldCount = 0;             // the fields of the first row
};

// Finds the first line that holds data and takes the file's format and its
// number of fields from it. That line is a header, and the row after it the
// first row, when it holds no number and the next line does.
TextAnalysis analyseText(std::string_view bytes);

struct ConvertedTable {
    DosError error = DosError::None;  // Overflow for a number beyond a cell
    int seriesCount = 0;
    std::vector<TableRow> rows;        // logical columns X, Y1 to Y6 in cell code
    std::array<std::string, 7> names;  // from the header; empty where it names nothing
    ConversionCounts counts;
};

// The rows of the chosen fields, up to maxRows of them. Blank lines hold no
// row; a field a short line does not have is an empty cell.
ConvertedTable convertedTable(const TextAnalysis& analysis, const ColumnFields& fields, int seriesCount,
                              int maxRows);

// The document a conversion gives, as if its data file had been written
// and read over the open document: default texts, names and settings, or
// those of the open document (clearFlag "0"); the header's names over
// either; the figure format and the results of unused series as they are.
// The column map is the identity.
Document convertedDocument(const ConvertedTable& table, bool defaultSettings, const Document& open);

// A conversion with the dialog's first values, for runs that have nobody to
// ask: the whole text file (textName gives the new data file's name).
struct TextImport {
    DosError error = DosError::None;
    Document document;
    ConversionCounts counts;
    text12 newFileName;  // "DEMO    .QD3"
};
TextImport importTextWithDefaults(std::string_view bytes, std::string_view textName, const Document& open);
