#include "document/data_file_writer.h"

#include <cstdint>

#include "document/model/cell_code.h"
#include "document/model/fixed_text.h"
#include "document/model/number_text.h"

std::string quotedField(std::string_view text) {
    std::string field = trimRight(text);
    for (char& c : field) {
        if (c == '"') {
            c = QUOTE_STAND_IN;
        }
    }
    return '"' + field + '"';
}

std::string textFromField(std::string_view field) {
    std::string text(field);
    for (char& c : text) {
        if (c == QUOTE_STAND_IN) {
            c = '"';
        }
    }
    return text;
}

namespace {

// Numbers after the first are appended with a comma in front of each, so
// the line is built with a leading comma that is dropped at the end.
class NumberLine {
public:
    void add(int value) { text_ += "," + std::to_string(value); }
    void add(float value) { text_ += "," + fileNumberText(value); }
    void add(double value) { text_ += "," + fileNumberText(value); }
    std::string str() const { return text_.empty() ? text_ : text_.substr(1); }

private:
    std::string text_;
};

std::string textLine(const std::vector<std::string_view>& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += quotedField(texts[i]);
    }
    return line;
}

std::string textsLine(const Document& d) {
    return textLine({d.graphTexts[0].view(), d.graphTexts[1].view(), d.graphTexts[2].view(),
                     d.graphTexts[3].view(), d.printComments[0].view(), d.printComments[1].view(),
                     d.comments[0].view(), d.comments[1].view()});
}

// Names go out in logical order, so the file needs no column map.
std::string namesLine(const Document& d) {
    std::vector<std::string_view> texts;
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        texts.push_back(d.itemNames[static_cast<std::size_t>(d.columnOrder[k])].view());
    }
    for (int c = 2; c <= 4; ++c) {
        texts.push_back(d.printComments[c].view());
    }
    return textLine(texts);
}

std::string countsLine(const Document& d) {
    NumberLine line;
    for (const int value : {d.rowCount, d.seriesCount, d.legendCode, d.titleCode, d.sizeCode,
                            d.yNameDirection, d.boldMask, d.tickFrameCode}) {
        line.add(value);
    }
    return line.str();
}

std::string statisticsLine(const Document& d) {
    NumberLine line;
    for (int kind = 1; kind <= 6; ++kind) {
        for (int s = 0; s <= MAX_SERIES; ++s) {
            line.add(d.seriesStats[s].value(kind));
        }
    }
    return line.str();
}

std::string stylesLine(const Document& d) {
    NumberLine line;
    for (int16_t SeriesStyle::*field : STYLE_FIELDS) {
        for (int s = 1; s <= MAX_SERIES; ++s) {
            line.add(d.seriesStyle[s].*field);
        }
    }
    return line.str();
}

std::string axisValuesLine(const Document& d) {
    NumberLine line;
    for (const Axis& axis : d.axes) {
        for (const float value : {axis.start, axis.end, axis.interval1, axis.interval2}) {
            line.add(value);
        }
    }
    return line.str();
}

std::string axisModesLine(const Document& d) {
    NumberLine line;
    for (const Axis& axis : d.axes) {
        line.add(axis.axisType);
        line.add(axis.grid);
    }
    return line.str();
}

std::string resultLine(const Document& d, int s) {
    NumberLine line;
    line.add(d.pointCount[s]);
    for (int k = 1; k <= FORMULA_COUNT; ++k) {
        line.add(d.coefA[k][s]);
        line.add(d.coefB[k][s]);
        line.add(d.corrR[k][s]);
        line.add(d.fitStatus[k][s]);
    }
    line.add(d.coefC[s]);
    line.add(d.bestFormula[s]);
    return line.str();
}

DosError writeLines(FileHandle handle, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (const DosError error = file_write_line(handle, line); error != DosError::None) {
            return error;
        }
    }
    return DosError::None;
}

}  // namespace

std::string dataFileHeaderLine() {
    return quotedField(DATA_FILE_HEADER);
}

std::vector<std::string> dataFileLines(const Document& d) {
    std::vector<std::string> lines = {textsLine(d),  namesLine(d),      countsLine(d),   statisticsLine(d),
                                      stylesLine(d), axisValuesLine(d), axisModesLine(d)};
    for (int s = 1; s <= d.seriesCount; ++s) {
        lines.push_back(resultLine(d, s));
    }
    return lines;
}

std::string dataRowLine(int row, const Document& d) {
    const TableRow& cells = d.dataTable[static_cast<std::size_t>(row)];
    std::string line;
    for (int k = 0; k <= d.seriesCount; ++k) {
        if (k > 0) {
            line += ',';
        }
        const float cell = cells[static_cast<std::size_t>(d.columnOrder[k])];
        if (!isEmptyCell(cell)) {
            line += fileNumberText(cellFetch(cell));
        }
    }
    return line;
}

DosError writeDataFileHeader(FileHandle handle) {
    return file_write_line(handle, dataFileHeaderLine());
}

DosError writeDataFile(FileHandle handle, const Document& d) {
    return writeLines(handle, dataFileLines(d));
}

DosError writeDataLines(FileHandle handle, const Document& d) {
    for (int row = 1; row <= d.rowCount; ++row) {
        if (const DosError error = file_write_line(handle, dataRowLine(row, d)); error != DosError::None) {
            return error;
        }
    }
    return DosError::None;
}
