#pragma once
// The one document of the run. Every screen reads and changes `doc` in place;
// everything in it is written to the data file and read back from it.
//
// Arrays are indexed the way the program speaks of them: series 1 to 6 and
// formulas 1 to 5 sit at their own numbers, so entry 0 of a per-formula or
// per-series array is unused unless a field says otherwise (`seriesStats`[0]
// and `pointCount`[0] are used).

#include <array>
#include <cstdint>
#include <vector>

#include "document/model/cell_code.h"
#include "document/model/fixed_text.h"

inline constexpr int STORAGE_COLUMNS = 7;  // X and Y1 to Y6
inline constexpr int MAX_SERIES = 6;
inline constexpr int FORMULA_COUNT = 5;
inline constexpr int16_t MAX_ROWS = 500;

// The fitted formulas, numbered as the results table and the files number them.
enum class FormulaCode : int16_t {
    Linear = 1,       // y = A + B x
    Exponential = 2,  // ln y = A + B x
    Logarithmic = 3,  // y = A + B ln x
    Power = 4,        // ln y = A + B ln x
    Quadratic = 5,    // y = A x^2 + B x + C
};

constexpr int formulaIndex(FormulaCode code) {
    return static_cast<int>(code);
}

// One row of cells by storage column.
using TableRow = std::array<float, STORAGE_COLUMNS>;

struct SeriesStyle {
    int16_t marker = 1;
    int16_t lineKind = 6;
    int16_t lineStyle = 1;
    int16_t lineWidth = 2;
    int16_t extent = 1;
    int16_t yAxis = 1;
};

enum class AxisIndex : int { Horizontal = 0, Left = 1, Right = 2 };

struct Axis {
    float start = 0.0f;
    float end = 0.0f;
    float interval1 = 0.0f;  // 0 on the horizontal axis: the graph was never set up
    float interval2 = 0.0f;
    int16_t axisType = 0;  // 0 normal; anything else is logarithmic
    int16_t grid = 0;      // 0 none, 1 at interval1, 2 at interval2
};

struct SeriesStats {
    float minY = 0.0f;
    float maxY = 0.0f;
    float meanY = 0.0f;
    float sdY = 0.0f;
    float minX = 0.0f;
    float maxX = 0.0f;

    // Kind 1 to 6 in the order above, the order in which files list them.
    float& value(int kind);
    float value(int kind) const;
};

template <typename T>
using PerFormula = std::array<std::array<T, MAX_SERIES + 1>, FORMULA_COUNT + 1>;  // [k][p]
template <typename T>
using PerSeries = std::array<T, MAX_SERIES + 1>;  // [p]

struct Document {
    Document();

    // The table.
    int16_t rowCount = 0;
    int16_t maxRows = MAX_ROWS;
    int16_t seriesCount = MAX_SERIES;
    std::vector<TableRow> dataTable;                     // rows 0 to rowCount; row 0 holds nothing
    std::array<int16_t, STORAGE_COLUMNS> columnOrder{};  // logical column -> storage column
    std::array<text12, STORAGE_COLUMNS> itemNames;       // by storage column

    // Texts.
    std::array<text67, 4> graphTexts;  // title, horizontal, left and right axis names
    std::array<text20, 2> comments;
    std::array<text67, 5> printComments;

    // Graph settings.
    PerSeries<SeriesStyle> seriesStyle;
    std::array<Axis, 3> axes;

    // Figure format, packed as decimal digits.
    int16_t legendCode = 232;
    int16_t titleCode = 12;
    int16_t tickFrameCode = 31;
    int16_t sizeCode = 311;
    int16_t yNameDirection = 1;
    int16_t boldMask = 0;

    // Results of the calculation.
    PerFormula<double> coefA{};
    PerFormula<double> coefB{};
    PerFormula<float> corrR{};
    PerFormula<int16_t> fitStatus{};  // 0 computed, -1 not computable
    PerSeries<int16_t> pointCount{};  // [0]: usable rows counted by the data sheet
    PerSeries<double> coefC{};
    PerSeries<int16_t> bestFormula{};
    PerSeries<SeriesStats> seriesStats{};  // [0]: extremes over all series
};

extern Document doc;

// The default item name of a storage column: "     X", "    Y 1" ... "    Y 6".
text12 defaultItemName(int storageColumn);

// Sets rowCount and re-creates the table with rows 0 to rows, every cell
// blank. The old cells are not kept: whoever changes the row count fills the
// table afterwards. The count is held to the range of an int16.
void resizeTable(int rows, Document& d = doc);

// The cell of logical column k (0 X, 1 to 6 Y1 to Y6) in a row.
float& logicalCell(int row, int k, Document& d = doc);
float logicalCell(int row, int k, const Document& d);
// The item name of logical column k.
text12& logicalName(int k, Document& d = doc);
const text12& logicalName(int k, const Document& d);

// Every column back in the place it is stored, as a new or a loaded
// document shows them.
void resetColumnOrder(Document& d = doc);

// Starting over: keepSettings false gives a new document with default names
// and styles (mode 1); true clears only the data and keeps everything else
// (mode 11).
void newDocument(bool keepSettings);
