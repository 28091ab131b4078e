#include "document/legacy_reader.h"

#include <cmath>
#include <cstdint>

#include "document/data_file_sections.h"
#include "document/model/number_text.h"

bool convertLegacyFigureCodes(int oldLayout, int oldTitle, Document& d) {
    const int sizeDigits = (oldLayout / 10) * 100 + (oldLayout % 10) * 10;
    const int sizeCode = d.sizeCode % 10 + sizeDigits;
    const int legendCode = 10 * oldTitle - oldLayout % 10 + 3;
    if (sizeCode < INT16_MIN || sizeCode > INT16_MAX || legendCode < INT16_MIN || legendCode > INT16_MAX) {
        return false;
    }
    d.sizeCode = static_cast<int16_t>(sizeCode);
    d.legendCode = static_cast<int16_t>(legendCode);
    d.titleCode = 12;
    return true;
}

void convertLegacyAxisValues(Axis& axis) {
    axis.start = RoundSignificant(axis.start, 4);
    axis.end = RoundSignificant(axis.end, 4);
    axis.interval1 = RoundSignificant(axis.interval1, 4);
    const float span = axis.end - axis.start;
    // Without a tick spacing no label spacing can be derived either, so such
    // an axis starts over like one without a span.
    if (span == 0.0f || axis.interval1 == 0.0f) {
        axis.start = 0.0f;
        axis.end = 10.0f;
        axis.interval1 = 1.0f;
        axis.interval2 = 1.0f;
        return;
    }
    const float ticks = std::fabs(span) / (axis.interval1 * 8.0f);
    float factor = 10.0f;
    if (ticks <= 1.0f) {
        factor = 1.0f;
    } else if (ticks <= 2.0f) {
        factor = 2.0f;
    } else if (ticks <= 5.0f) {
        factor = 5.0f;
    }
    axis.interval2 = axis.interval1 * factor;
}

void convertLegacyLogAxis(Axis& axis) {
    // Compared as a double: a damaged file may hold a span no integer holds.
    const double decades = std::nearbyint(static_cast<double>(axis.end) - static_cast<double>(axis.start));
    axis.interval2 = axis.interval1;
    if (decades <= 3.0) {
        axis.interval1 = 0.1f;
    } else if (decades == 4.0) {
        axis.interval1 = 0.2f;
    } else if (decades == 5.0) {
        axis.interval1 = 0.5f;
    } else {
        axis.interval1 = 1.0f;
    }
}

namespace {

void readNames(FieldReader& fields, Document& d) {
    d.itemNames[0] = "X";
    for (int k = 1; k < STORAGE_COLUMNS; ++k) {
        d.itemNames[k] = fields.text();
    }
    for (int c = 2; c <= 4; ++c) {
        d.printComments[c] = fields.text();
    }
}

void readFigureCodes(FieldReader& fields, Document& d) {
    const int16_t oldLayout = fields.integer();
    const int16_t oldTitle = fields.integer();
    if (!fields.failed() && !convertLegacyFigureCodes(oldLayout, oldTitle, d)) {
        fields.fail(DosError::Overflow);
    }
}

void readStyles(FieldReader& fields, Document& d) {
    for (int16_t SeriesStyle::*field : {&SeriesStyle::marker, &SeriesStyle::lineKind, &SeriesStyle::lineStyle,
                                        &SeriesStyle::lineWidth, &SeriesStyle::extent, &SeriesStyle::yAxis}) {
        for (int s = 1; s <= MAX_SERIES; ++s) {
            const int16_t code = fields.integer();
            d.seriesStyle[s].*field = code == 0 ? int16_t{1} : code;
        }
        fields.text();
        fields.text();
    }
    fields.skipLine();
    // The old files kept the axis of a series in the fifth place and had no
    // extent; their lines ran from axis to axis.
    for (int s = 1; s <= MAX_SERIES; ++s) {
        d.seriesStyle[s].yAxis = d.seriesStyle[s].extent;
        d.seriesStyle[s].extent = 1;
    }
    checkStyles(fields, d);
}

bool finiteValues(const Axis& axis) {
    return std::isfinite(axis.start) && std::isfinite(axis.end) && std::isfinite(axis.interval1) &&
           std::isfinite(axis.interval2);
}

void readAxes(FieldReader& fields, Document& d) {
    for (Axis& axis : d.axes) {
        readAxisValues(fields, axis);
        convertLegacyAxisValues(axis);
        // Values near the end of the single range can round or subtract past it.
        if (!finiteValues(axis)) {
            fields.fail(DosError::Overflow);
        }
    }
    for (Axis& axis : d.axes) {
        axis.axisType = fields.integer();
        axis.grid = fields.integer();
        fields.integer();
        fields.integer();
        if (axis.axisType != 0) {
            convertLegacyLogAxis(axis);
        }
    }
}

// The old table is stored column by column, and its cells already carry the
// cell codes.
void readTable(FieldReader& fields, Document& d) {
    for (int k = 0; k <= d.seriesCount && !fields.failed(); ++k) {
        for (int row = 1; row <= d.rowCount; ++row) {
            d.dataTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = fields.float32();
        }
    }
}

}  // namespace

void readLegacyBody(FieldReader& fields, Document& d) {
    readTexts(fields, d);
    readNames(fields, d);
    readCounts(fields, d);
    readFigureCodes(fields, d);
    readStyles(fields, d);
    readAxes(fields, d);
    readResults(fields, d);
    readTable(fields, d);
}
