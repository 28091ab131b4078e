#include "analysis/fit_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/fits.h"
#include "analysis/series_statistics.h"
#include "document/model/cell_code.h"
#include "platform/encoding.h"

namespace {

struct FitKind {
    std::string_view name;
    std::string_view model;  // the scale the fit is made on
};

constexpr std::array<FitKind, FORMULA_COUNT> FITS = {{
    {"linear", "y = A + B x"},
    {"exponential", "ln y = A + B x"},
    {"logarithmic", "y = A + B ln x"},
    {"power", "ln y = A + B ln x"},
    {"quadratic", "y = A x^2 + B x + C"},
}};

using Value = std::optional<double>;

Value known(double value) {
    return std::isfinite(value) ? Value(value) : std::nullopt;
}

// Nine significant digits of a computed value; a cell's own float32 value
// keeps its shortest text, so a typed 2.1 reads 2.1 and not 2.0999999.
std::string numberOf(const Value& value, bool cellValue) {
    if (!value) return {};
    char buffer[64] = {};
    if (cellValue) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, static_cast<float>(*value));
        return std::string(buffer, result.ptr);
    }
    std::snprintf(buffer, sizeof buffer, "%.9g", *value);
    return buffer;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

struct FitRow {
    const FitKind* kind = nullptr;
    int points = 0;
    bool best = false;
    bool crossedOut = false;
    Value a, b, c, r, rSquared, seA, seB, seC, residualSd;
};

struct SeriesReport {
    int series = 0;
    std::string name;  // UTF-8
    int points = 0;
    std::vector<FitRow> fits;
    int yCount = 0;
    Value minY, maxY, mean, sdPopulation, sdSample;
};

SeriesReport seriesReport(const Document& d, int p) {
    SeriesReport out;
    out.series = p;
    const auto storage = static_cast<std::size_t>(d.columnOrder[static_cast<std::size_t>(p)]);
    out.name = sjis_to_utf8(trimmed(d.itemNames[storage].view()));
    out.points = d.pointCount[p];
    for (int k = 1; k <= FORMULA_COUNT; ++k) {
        FitRow row;
        row.kind = &FITS[static_cast<std::size_t>(k - 1)];
        const FitDetails details = fitDetails(d, p, k);
        row.points = details.pointCount;
        // What the results screen crosses out has no values to report, and
        // is no best formula even where the choice fell back on it.
        row.crossedOut = d.fitStatus[k][p] != 0 || d.pointCount[p] == 0 || !details.computed;
        row.best = d.bestFormula[p] == k && !row.crossedOut;
        if (!row.crossedOut) {
            row.a = known(d.coefA[k][p]);
            row.b = known(d.coefB[k][p]);
            if (k == formulaIndex(FormulaCode::Quadratic)) row.c = known(d.coefC[p]);
            row.r = known(details.r);
            row.rSquared = known(details.rSquared);
            row.seA = known(details.seA);
            row.seB = known(details.seB);
            row.seC = known(details.seC);
            row.residualSd = known(details.residualSd);
        }
        out.fits.push_back(row);
    }
    const YSpread spread = ySpread(d, p);
    out.yCount = spread.count;
    if (spread.count > 0) {
        float low = std::numeric_limits<float>::infinity();
        float high = -low;
        const int rows = std::min<int>(d.rowCount, static_cast<int>(d.dataTable.size()) - 1);
        for (int row = 1; row <= rows; ++row) {
            const float cell = logicalCell(row, p, d);
            if (isEmptyCell(cell)) continue;
            low = std::min(low, cellFetch(cell));
            high = std::max(high, cellFetch(cell));
        }
        out.minY = low;
        out.maxY = high;
        out.mean = spread.mean;
        out.sdPopulation = spread.populationSd;
        if (spread.count > 1) out.sdSample = spread.sampleSd;
    }
    return out;
}

std::string jsonText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8] = {};
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A tab or line end in a name would break the columns.
std::string tsvText(std::string_view text) {
    std::string out(text);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return out;
}

std::string jsonNumber(const Value& value, bool cellValue = false) {
    return value ? numberOf(value, cellValue) : "null";
}

std::string jsonBool(bool value) {
    return value ? "true" : "false";
}

std::string tsvBool(bool value) {
    return value ? "true" : "false";
}

constexpr std::string_view TSV_HEADING =
    "series\tname\tfit\tmodel\tpoints\tA\tB\tC\tr\tR2\tse_A\tse_B\tse_C\tresidual_sd\tbest\tcrossed_out"
    "\ty_count\ty_min\ty_max\ty_mean\ty_sd_population\ty_sd_sample\n";

std::string tsv(const std::vector<SeriesReport>& all) {
    std::string out(TSV_HEADING);
    for (const SeriesReport& s : all) {
        const std::string statistics = "\t" + std::to_string(s.yCount) + "\t" + numberOf(s.minY, true) +
                                       "\t" + numberOf(s.maxY, true) + "\t" + numberOf(s.mean, false) + "\t" +
                                       numberOf(s.sdPopulation, false) + "\t" + numberOf(s.sdSample, false);
        for (const FitRow& f : s.fits) {
            out += std::to_string(s.series) + "\t" + tsvText(s.name) + "\t" + std::string(f.kind->name) +
                   "\t" + std::string(f.kind->model) + "\t" + std::to_string(f.points);
            for (const Value* v :
                 {&f.a, &f.b, &f.c, &f.r, &f.rSquared, &f.seA, &f.seB, &f.seC, &f.residualSd}) {
                out += "\t" + numberOf(*v, false);
            }
            out += "\t" + tsvBool(f.best) + "\t" + tsvBool(f.crossedOut) + statistics + "\n";
        }
    }
    return out;
}

std::string json(const std::vector<SeriesReport>& all) {
    std::string out = "{\"series\": [";
    for (std::size_t i = 0; i < all.size(); ++i) {
        const SeriesReport& s = all[i];
        out += i == 0 ? "\n" : ",\n";
        out += "  {\"series\": " + std::to_string(s.series) + ", \"name\": " + jsonText(s.name) +
               ", \"points\": " + std::to_string(s.points) + ",\n   \"fits\": [";
        for (std::size_t j = 0; j < s.fits.size(); ++j) {
            const FitRow& f = s.fits[j];
            out += j == 0 ? "\n" : ",\n";
            out += "    {\"fit\": " + jsonText(f.kind->name) + ", \"model\": " + jsonText(f.kind->model) +
                   ", \"points\": " + std::to_string(f.points) + ", \"A\": " + jsonNumber(f.a) +
                   ", \"B\": " + jsonNumber(f.b) + ", \"C\": " + jsonNumber(f.c) +
                   ", \"r\": " + jsonNumber(f.r) + ", \"R2\": " + jsonNumber(f.rSquared) +
                   ", \"se_A\": " + jsonNumber(f.seA) + ", \"se_B\": " + jsonNumber(f.seB) +
                   ", \"se_C\": " + jsonNumber(f.seC) + ", \"residual_sd\": " + jsonNumber(f.residualSd) +
                   ", \"best\": " + jsonBool(f.best) + ", \"crossed_out\": " + jsonBool(f.crossedOut) + "}";
        }
        out += "],\n   \"statistics\": {\"count\": " + std::to_string(s.yCount) +
               ", \"min\": " + jsonNumber(s.minY, true) + ", \"max\": " + jsonNumber(s.maxY, true) +
               ", \"mean\": " + jsonNumber(s.mean) + ", \"sd_population\": " + jsonNumber(s.sdPopulation) +
               ", \"sd_sample\": " + jsonNumber(s.sdSample) + "}}";
    }
    return out + "\n]}\n";
}

}  // namespace

std::string fitReport(const Document& d, ReportFormat format) {
    std::vector<SeriesReport> all;
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) all.push_back(seriesReport(d, p));
    return format == ReportFormat::Json ? json(all) : tsv(all);
}
