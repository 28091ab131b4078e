#include <cfloat>
#include <cmath>

#include "document/data_file_sections.h"
#include "document/model/cell_code.h"
#include "platform/files.h"

namespace {

void readNamesLine(FieldReader& fields, Document& d) {
    // The file lists the names in logical order, and the loaded table has
    // the identity column map, so logical and storage columns agree.
    for (text12& name : d.itemNames) {
        name = fields.text();
    }
    for (int c = 2; c <= 4; ++c) {
        d.printComments[c] = fields.text();
    }
}

void readFigureFormat(FieldReader& fields, Document& d) {
    d.legendCode = fields.integer();
    d.titleCode = fields.integer();
    d.sizeCode = fields.integer();
    d.yNameDirection = fields.integer();
    d.boldMask = fields.integer();
    d.tickFrameCode = fields.integer();
}

void readStatistics(FieldReader& fields, Document& d) {
    for (int kind = 1; kind <= 6; ++kind) {
        for (int s = 0; s <= MAX_SERIES; ++s) {
            d.seriesStats[s].value(kind) = fields.float32();
        }
    }
}

void readStyles(FieldReader& fields, Document& d) {
    for (int16_t SeriesStyle::*field : {&SeriesStyle::marker, &SeriesStyle::lineKind, &SeriesStyle::lineStyle,
                                        &SeriesStyle::lineWidth, &SeriesStyle::extent, &SeriesStyle::yAxis}) {
        for (int s = 1; s <= MAX_SERIES; ++s) {
            d.seriesStyle[s].*field = fields.integer();
        }
    }
    checkStyles(fields, d);
}

void readAxes(FieldReader& fields, Document& d) {
    for (Axis& axis : d.axes) {
        readAxisValues(fields, axis);
    }
    for (Axis& axis : d.axes) {
        axis.axisType = fields.integer();
        axis.grid = fields.integer();
    }
}

// An empty field is a blank cell; anything else is read as a number, where
// text that is no number gives 0, the way the data has always been read.
float cellFromField(FieldReader& fields, const std::string& field) {
    if (field.empty()) {
        return EMPTY_CELL;
    }
    double value = 0.0;
    fields.fail(dos_number_from_text(field, value));
    if (std::fabs(value) > FLT_MAX) {
        fields.fail(DosError::Overflow);
    }
    return fields.failed() ? EMPTY_CELL : cellStore(static_cast<float>(value));
}

void readTable(FieldReader& fields, Document& d) {
    for (int row = 1; row <= d.rowCount && !fields.failed(); ++row) {
        for (int k = 0; k <= d.seriesCount; ++k) {
            const std::string field = fields.raw();
            d.dataTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] =
                cellFromField(fields, field);
        }
    }
}

}  // namespace

void readOwnBody(FieldReader& fields, Document& d) {
    readTexts(fields, d);
    readNamesLine(fields, d);
    readCounts(fields, d);
    readFigureFormat(fields, d);
    readStatistics(fields, d);
    readStyles(fields, d);
    readAxes(fields, d);
    readResults(fields, d);
    readTable(fields, d);
}
