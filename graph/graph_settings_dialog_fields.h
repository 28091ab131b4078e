#pragma once
// Where the fields of the graph settings form lie and how the cursor moves
// between them. A cursor is a screen row and a slot along that row; the
// slot, not the screen column, is what the moves count in.

#include <optional>

#include "graph/graph_settings_dialog_state.h"
#include "platform/keyboard.h"

inline constexpr int FORM_TOP = 5;
inline constexpr int FORM_LEFT = 4;
inline constexpr int FORM_LINES = 19;
inline constexpr int FORM_WIDTH = 76;

inline constexpr int TITLE_ROW = 6;
inline constexpr int COMMENT1_ROW = 10;
inline constexpr int COMMENT2_ROW = 11;
inline constexpr int FIRST_SERIES_ROW = 14;
inline constexpr int AXIS_TYPE_ROW = 14;
inline constexpr int FIRST_VALUE_ROW = 15;
inline constexpr int GRID_ROW = 19;
inline constexpr int HELP1_ROW = 21;
inline constexpr int HELP2_ROW = 22;
inline constexpr int HELP_COLUMN = 6;

// Slots of rows 10 and 11: the comment, then the legend digit.
inline constexpr int LEGEND_SLOT = 1;
// Slots of rows 14 to 19: the data name, the six series items, the three axes.
inline constexpr int DATA_NAME_SLOT = 0;
inline constexpr int FIRST_ITEM_SLOT = 1;
inline constexpr int LAST_ITEM_SLOT = 6;
inline constexpr int FIRST_AXIS_SLOT = 7;
inline constexpr int LAST_AXIS_SLOT = 9;

enum class FieldKind {
    GraphText,
    Comment,
    LegendContent,
    LegendPosition,
    DataName,
    Item,
    AxisType,
    AxisValue,
    Grid,
};

struct FormCursor {
    int row = TITLE_ROW;
    int slot = 0;
    bool operator==(const FormCursor&) const = default;
};

FieldKind fieldKind(FormCursor c);
int fieldColumn(FormCursor c);
int fieldWidth(FieldKind kind);

// What a cursor points at, for the kinds that index something.
int graphTextOf(FormCursor c);  // 0 title to 3 right-axis name
int commentOf(FormCursor c);    // 0, 1
int seriesOf(FormCursor c);     // 1 to 6
SeriesItem itemOf(FormCursor c);
int axisOf(FormCursor c);  // 0 horizontal, 1 left, 2 right
AxisValue valueOf(FormCursor c);

int seriesRow(int p);
FormCursor axisCursor(int axis, AxisValue value);

enum class MoveKey { Enter, Down, Up, Tab, Right, Left };

// The move a key that ended an edit asks for, if any.
std::optional<MoveKey> moveKeyOf(const Key& key);
// Where the cursor goes from c; rows below the last series are skipped on
// the series side of the form.
FormCursor moveCursor(FormCursor c, MoveKey key, int seriesCount);
