#include "graph/graph_settings_dialog_fields.h"

#include <algorithm>
#include <array>

namespace {

constexpr int TEXT_COLUMN = 21;
constexpr int LEGEND_COLUMN = 63;
constexpr int DATA_NAME_COLUMN = 9;
constexpr std::array<int, SERIES_ITEMS> ITEM_COLUMNS = {23, 26, 29, 32, 35, 38};
constexpr std::array<int, AXIS_COUNT> AXIS_COLUMNS = {49, 59, 69};

constexpr int LAST_TEXT_ROW = 9;
constexpr int LAST_VALUE_ROW = 18;

bool advances(MoveKey key) {
    return key == MoveKey::Enter || key == MoveKey::Down;
}

bool sideways(MoveKey key) {
    return key == MoveKey::Tab || key == MoveKey::Right || key == MoveKey::Left;
}

FormCursor at(int row, int slot) {
    return FormCursor{row, slot};
}

FormCursor fromGraphText(FormCursor c, MoveKey key, int lastRow) {
    if (advances(key)) return at(c.row + 1, 0);
    if (key == MoveKey::Up) return c.row == TITLE_ROW ? at(lastRow, DATA_NAME_SLOT) : at(c.row - 1, 0);
    return c;
}

FormCursor fromComment(FormCursor c, MoveKey key) {
    if (sideways(key)) return at(c.row, LEGEND_SLOT);
    if (key == MoveKey::Up) return at(c.row - 1, 0);
    if (c.row == COMMENT1_ROW) return at(COMMENT2_ROW, 0);
    return key == MoveKey::Enter ? at(COMMENT1_ROW, LEGEND_SLOT) : at(FIRST_SERIES_ROW, DATA_NAME_SLOT);
}

FormCursor fromLegend(FormCursor c, MoveKey key) {
    if (sideways(key)) return at(c.row, 0);
    if (c.row == COMMENT1_ROW)
        return key == MoveKey::Up ? at(LAST_TEXT_ROW, 0) : at(COMMENT2_ROW, LEGEND_SLOT);
    if (key == MoveKey::Up) return at(COMMENT1_ROW, LEGEND_SLOT);
    return key == MoveKey::Enter ? at(FIRST_SERIES_ROW, DATA_NAME_SLOT) : at(AXIS_TYPE_ROW, FIRST_AXIS_SLOT);
}

// The data names and the items share their moves: down the series, and
// past the last series Enter goes on to the top of the next column.
FormCursor fromSeriesSide(FormCursor c, MoveKey key, int lastRow) {
    switch (key) {
        case MoveKey::Enter:
        case MoveKey::Down:
            if (c.row < lastRow) return at(c.row + 1, c.slot);
            return key == MoveKey::Enter ? at(FIRST_SERIES_ROW, c.slot + 1) : at(TITLE_ROW, 0);
        case MoveKey::Up:
            return c.row > FIRST_SERIES_ROW ? at(c.row - 1, c.slot) : at(COMMENT2_ROW, 0);
        case MoveKey::Tab:
        case MoveKey::Right:
            return at(c.row, c.slot + 1);
        case MoveKey::Left:
            break;
    }
    return c.slot == DATA_NAME_SLOT ? at(c.row, LAST_AXIS_SLOT) : at(c.row, c.slot - 1);
}

// Sideways moves leave the axis columns for the series side, where only the
// rows of the series in use have fields.
FormCursor fromAxisSideways(FormCursor c, MoveKey key, int lastRow) {
    if (key == MoveKey::Left) {
        return c.slot > FIRST_AXIS_SLOT ? at(c.row, c.slot - 1)
                                        : at(std::min(c.row, lastRow), LAST_ITEM_SLOT);
    }
    return c.slot < LAST_AXIS_SLOT ? at(c.row, c.slot + 1) : at(std::min(c.row, lastRow), DATA_NAME_SLOT);
}

FormCursor fromAxisSide(FormCursor c, MoveKey key, int lastRow) {
    if (sideways(key)) return fromAxisSideways(c, key, lastRow);
    if (c.row == AXIS_TYPE_ROW && key == MoveKey::Up) return at(COMMENT2_ROW, LEGEND_SLOT);
    if (key == MoveKey::Up) return at(c.row - 1, c.slot);
    if (c.row < GRID_ROW) return at(c.row + 1, c.slot);
    if (key == MoveKey::Enter && c.slot < LAST_AXIS_SLOT) return at(AXIS_TYPE_ROW, c.slot + 1);
    return at(TITLE_ROW, 0);
}

}  // namespace

FieldKind fieldKind(FormCursor c) {
    if (c.row <= LAST_TEXT_ROW) return FieldKind::GraphText;
    if (c.row <= COMMENT2_ROW) {
        if (c.slot == 0) return FieldKind::Comment;
        return c.row == COMMENT1_ROW ? FieldKind::LegendContent : FieldKind::LegendPosition;
    }
    if (c.slot == DATA_NAME_SLOT) return FieldKind::DataName;
    if (c.slot <= LAST_ITEM_SLOT) return FieldKind::Item;
    if (c.row == AXIS_TYPE_ROW) return FieldKind::AxisType;
    return c.row == GRID_ROW ? FieldKind::Grid : FieldKind::AxisValue;
}

int fieldColumn(FormCursor c) {
    switch (fieldKind(c)) {
        case FieldKind::GraphText:
        case FieldKind::Comment:
            return TEXT_COLUMN;
        case FieldKind::LegendContent:
        case FieldKind::LegendPosition:
            return LEGEND_COLUMN;
        case FieldKind::DataName:
            return DATA_NAME_COLUMN;
        case FieldKind::Item:
            return ITEM_COLUMNS[static_cast<size_t>(c.slot - FIRST_ITEM_SLOT)];
        case FieldKind::AxisType:
        case FieldKind::AxisValue:
        case FieldKind::Grid:
            break;
    }
    return AXIS_COLUMNS[static_cast<size_t>(c.slot - FIRST_AXIS_SLOT)];
}

int fieldWidth(FieldKind kind) {
    switch (kind) {
        case FieldKind::GraphText:
            return GRAPH_TEXT_FIELD_BYTES;
        case FieldKind::Comment:
            return 20;
        case FieldKind::DataName:
            return 12;
        case FieldKind::AxisType:
            return 7;
        case FieldKind::AxisValue:
            return 8;
        case FieldKind::LegendContent:
        case FieldKind::LegendPosition:
        case FieldKind::Item:
        case FieldKind::Grid:
            break;
    }
    return 1;
}

int graphTextOf(FormCursor c) {
    return c.row - TITLE_ROW;
}

int commentOf(FormCursor c) {
    return c.row - COMMENT1_ROW;
}

int seriesOf(FormCursor c) {
    return c.row - FIRST_SERIES_ROW + 1;
}

SeriesItem itemOf(FormCursor c) {
    return static_cast<SeriesItem>(c.slot - FIRST_ITEM_SLOT);
}

int axisOf(FormCursor c) {
    return c.slot - FIRST_AXIS_SLOT;
}

AxisValue valueOf(FormCursor c) {
    return static_cast<AxisValue>(c.row - FIRST_VALUE_ROW);
}

int seriesRow(int p) {
    return FIRST_SERIES_ROW + p - 1;
}

FormCursor axisCursor(int axis, AxisValue value) {
    return at(FIRST_VALUE_ROW + static_cast<int>(value), FIRST_AXIS_SLOT + axis);
}

std::optional<MoveKey> moveKeyOf(const Key& key) {
    if (key == "\r") return MoveKey::Enter;
    if (key == "\t") return MoveKey::Tab;
    if (is_special_key(key, KeyNumber::Down)) return MoveKey::Down;
    if (is_special_key(key, KeyNumber::Up)) return MoveKey::Up;
    if (is_special_key(key, KeyNumber::Right)) return MoveKey::Right;
    if (is_special_key(key, KeyNumber::Left)) return MoveKey::Left;
    return std::nullopt;
}

FormCursor moveCursor(FormCursor c, MoveKey key, int seriesCount) {
    const int lastRow = seriesRow(std::clamp(seriesCount, 1, MAX_SERIES));
    switch (fieldKind(c)) {
        case FieldKind::GraphText:
            return fromGraphText(c, key, lastRow);
        case FieldKind::Comment:
            return fromComment(c, key);
        case FieldKind::LegendContent:
        case FieldKind::LegendPosition:
            return fromLegend(c, key);
        case FieldKind::DataName:
        case FieldKind::Item:
            return fromSeriesSide(c, key, lastRow);
        case FieldKind::AxisType:
        case FieldKind::AxisValue:
        case FieldKind::Grid:
            break;
    }
    return fromAxisSide(c, key, lastRow);
}
