#include "files/text_conversion_table.h"

#include <algorithm>
#include <utility>

#include "files/text_conversion_choice.h"

namespace {

constexpr std::array<std::string_view, STORAGE_COLUMNS> DEFAULT_NAMES = {"X",  "Y1", "Y2", "Y3",
                                                                         "Y4", "Y5", "Y6"};

// Markers 1 to 6, polylines, the five line styles; then medium lines but the
// last, every line from axis to axis and on the left axis.
constexpr std::array<SeriesStyle, MAX_SERIES + 1> DEFAULT_STYLES = {{
    {},
    {1, 6, 1, 2, 1, 1},
    {2, 6, 2, 2, 1, 1},
    {3, 6, 3, 2, 1, 1},
    {4, 6, 4, 2, 1, 1},
    {5, 6, 5, 2, 1, 1},
    {6, 6, 1, 1, 1, 1},
}};

// The next line from index on that holds data, or lines.size().
std::size_t nextDataLine(const std::vector<std::string>& lines, std::size_t index) {
    while (index < lines.size() && (isBlankLine(lines[index]) || isCommentLine(lines[index]))) ++index;
    return index;
}

// With one field fewer than the rows, a header names the fields after the
// first, which holds the rows' labels (R writes its tables so).
int headerShift(const TextAnalysis& analysis) {
    return static_cast<int>(analysis.header.size()) + 1 == analysis.fieldCount ? 1 : 0;
}

void takeHeaderNames(const TextAnalysis& analysis, const ColumnFields& fields, int seriesCount,
                     ConvertedTable& table) {
    if (!analysis.hasHeader) return;
    table.counts.headerTaken = true;
    const int shift = headerShift(analysis);
    for (int k = 0; k <= seriesCount; ++k) {
        const int index = fields[static_cast<std::size_t>(k)] - 1 - shift;
        if (index < 0 || index >= static_cast<int>(analysis.header.size())) continue;
        table.names[static_cast<std::size_t>(k)] =
            itemNameText(analysis.header[static_cast<std::size_t>(index)].text);
    }
}

// One row of cells; false when a number cannot be held.
bool convertRow(const std::vector<TextField>& line, const FieldFormat& format, const ColumnFields& fields,
                int seriesCount, ConvertedTable& table) {
    TableRow row{};
    row.fill(EMPTY_CELL);
    for (int k = 0; k <= seriesCount; ++k) {
        const int field = fields[static_cast<std::size_t>(k)];
        if (field < 1 || field > static_cast<int>(line.size())) continue;
        const FieldReading reading = readField(line[static_cast<std::size_t>(field) - 1], format);
        switch (reading.kind) {
            case FieldKind::Empty:
                break;
            case FieldKind::Number:
                row[static_cast<std::size_t>(k)] = cellStore(static_cast<float>(reading.value));
                break;
            case FieldKind::NotANumber:
                ++table.counts.notNumbers;
                break;
            case FieldKind::Overflow:
                table.error = DosError::Overflow;
                return false;
        }
    }
    table.rows.push_back(row);
    return true;
}

void takeDefaultSettings(int seriesCount, Document& d) {
    for (text67& text : d.graphTexts) text = "";
    for (text67& text : d.printComments) text = "";
    for (text20& text : d.comments) text = "";
    for (int k = 0; k < STORAGE_COLUMNS; ++k) d.itemNames[static_cast<std::size_t>(k)] = DEFAULT_NAMES[k];
    for (SeriesStats& stats : d.seriesStats) stats = SeriesStats();
    for (int s = 1; s <= MAX_SERIES; ++s) d.seriesStyle[s] = DEFAULT_STYLES[static_cast<std::size_t>(s)];
    for (Axis& axis : d.axes) axis = Axis();
    // No fit is known yet, and the calculation that every converted table
    // owes chooses the best one; until then the first formula stands.
    for (int s = 1; s <= seriesCount; ++s) {
        d.pointCount[s] = 0;
        for (int k = 1; k <= FORMULA_COUNT; ++k) {
            d.coefA[k][s] = 0.0;
            d.coefB[k][s] = 0.0;
            d.corrR[k][s] = 0.0f;
            d.fitStatus[k][s] = 0;
        }
        d.coefC[s] = 0.0;
        d.bestFormula[s] = 1;
    }
}

// The open document's names in the order its sheet shows them, as its
// file would list them.
void takeOpenSettings(const Document& open, int seriesCount, Document& d) {
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        d.itemNames[static_cast<std::size_t>(k)] =
            open.itemNames[static_cast<std::size_t>(open.columnOrder[static_cast<std::size_t>(k)])];
    }
    for (int s = 1; s <= seriesCount; ++s) {
        if (d.bestFormula[s] < 1 || d.bestFormula[s] > FORMULA_COUNT) d.bestFormula[s] = 1;
    }
}

}  // namespace

TextAnalysis analyseText(std::string_view bytes) {
    TextAnalysis analysis;
    DecodedText decoded = decodedText(bytes);
    analysis.encoding = decoded.encoding;
    analysis.lines = textLines(decoded.text);
    const std::size_t first = nextDataLine(analysis.lines, 0);
    if (first == analysis.lines.size()) {
        analysis.error = DosError::InputPastEnd;
        return analysis;
    }
    if (holdsControlCodes(analysis.lines[first])) {
        analysis.error = DosError::NotATextFile;
        return analysis;
    }
    analysis.format = fieldFormatOf(analysis.lines[first]);
    std::vector<TextField> firstFields = splitFields(analysis.lines[first], analysis.format);
    analysis.firstDataLine = first;
    const std::size_t next = nextDataLine(analysis.lines, first + 1);
    if (!holdsNumber(firstFields, analysis.format) && next < analysis.lines.size() &&
        holdsNumber(splitFields(analysis.lines[next], analysis.format), analysis.format)) {
        analysis.header = std::move(firstFields);
        analysis.hasHeader = true;
        analysis.firstDataLine = next;
    }
    analysis.fieldCount =
        static_cast<int>(splitFields(analysis.lines[analysis.firstDataLine], analysis.format).size());
    if (analysis.fieldCount < 2) analysis.error = DosError::SingleDataItem;
    return analysis;
}

ConvertedTable convertedTable(const TextAnalysis& analysis, const ColumnFields& fields, int seriesCount,
                              int maxRows) {
    ConvertedTable table;
    table.seriesCount = seriesCount;
    table.rows.reserve(std::min(analysis.lines.size(), static_cast<std::size_t>(std::max(maxRows, 0))));
    takeHeaderNames(analysis, fields, seriesCount, table);
    for (std::size_t i = 0; i < analysis.lines.size(); ++i) {
        const std::string& line = analysis.lines[i];
        if (isBlankLine(line)) continue;
        if (isCommentLine(line)) {
            ++table.counts.commentLines;
            continue;
        }
        if (i < analysis.firstDataLine) continue;  // the header
        if (static_cast<int>(table.rows.size()) >= maxRows) {
            table.counts.rowsCut = true;
            table.counts.rowLimit = maxRows;
            break;
        }
        if (!convertRow(splitFields(line, analysis.format), analysis.format, fields, seriesCount, table))
            break;
    }
    return table;
}

Document convertedDocument(const ConvertedTable& table, bool defaultSettings, const Document& open) {
    Document d = open;
    if (defaultSettings) {
        takeDefaultSettings(table.seriesCount, d);
    } else {
        takeOpenSettings(open, table.seriesCount, d);
    }
    resetColumnOrder(d);
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        const std::string& name = table.names[static_cast<std::size_t>(k)];
        if (!name.empty()) d.itemNames[static_cast<std::size_t>(k)] = name;
    }
    d.seriesCount = static_cast<int16_t>(table.seriesCount);
    resizeTable(static_cast<int>(table.rows.size()), d);
    for (std::size_t row = 0; row < table.rows.size(); ++row) d.dataTable[row + 1] = table.rows[row];
    return d;
}

TextImport importTextWithDefaults(std::string_view bytes, std::string_view textName, const Document& open) {
    TextImport result;
    const TextAnalysis analysis = analyseText(bytes);
    result.error = analysis.error;
    if (result.error != DosError::None) return result;
    const ConversionChoices choices = defaultChoices(textName, analysis.fieldCount);
    const ConvertedTable table =
        convertedTable(analysis, chosenFields(choices), chosenSeriesCount(choices), open.maxRows);
    result.error = table.error;
    result.counts = table.counts;
    if (result.error != DosError::None) return result;
    result.document = convertedDocument(table, true, open);
    result.newFileName = newDataFileName(choices.newName);
    return result;
}
