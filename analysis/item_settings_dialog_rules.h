#pragma once
// The working copies of the item settings dialog and the rules that change
// them, kept apart from the screen so that they can be tried directly.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/model/document.h"
#include "document/model/fixed_text.h"

struct ItemSettings {
    int count = 1;                                 // Y items in use, 1 to 6
    std::array<text12, STORAGE_COLUMNS> names;     // by storage column
    std::array<int16_t, STORAGE_COLUMNS> order{};  // by item: 0 X, 1 to 6 Y1 to Y6
};

ItemSettings itemSettingsOf(const Document& d);
// Every entry goes back, those of hidden items too.
void applyItemSettings(const ItemSettings& settings, Document& d);

// The first active item (0 to count) fed by storage column, or -1.
int activeItemFedBy(const ItemSettings& settings, int storageColumn);

// Item i takes the column of the active item fed by storageColumn and that
// item takes i's. Returns the other item, or -1 (nothing changes) when no
// active item is fed by that column.
int exchangeItemColumn(ItemSettings& settings, int i, int storageColumn);

// The dialog's eleven lines, frames included; line k is at row 11 + k.
std::vector<std::string> itemSettingsBoxText();
// The dialog line of item i (0 X to 6 Y6) with empty fields.
std::string itemSettingsItemLine(int i);
// The line that stands for a hidden item.
std::string itemSettingsBlankLine();
