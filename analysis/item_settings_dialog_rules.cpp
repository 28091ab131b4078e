#include "analysis/item_settings_dialog_rules.h"

#include "console/dialog_frame.h"

namespace {
constexpr int DIALOG_WIDTH = 28;
}

ItemSettings itemSettingsOf(const Document& d) {
    ItemSettings settings;
    settings.count = d.seriesCount;
    settings.names = d.itemNames;
    settings.order = d.columnOrder;
    return settings;
}

void applyItemSettings(const ItemSettings& settings, Document& d) {
    d.seriesCount = static_cast<int16_t>(settings.count);
    d.itemNames = settings.names;
    d.columnOrder = settings.order;
}

int activeItemFedBy(const ItemSettings& settings, int storageColumn) {
    for (int j = 0; j <= settings.count; ++j) {
        if (settings.order[j] == storageColumn) return j;
    }
    return -1;
}

int exchangeItemColumn(ItemSettings& settings, int i, int storageColumn) {
    const int j = activeItemFedBy(settings, storageColumn);
    if (j >= 0) std::swap(settings.order[i], settings.order[j]);
    return j;
}

std::string itemSettingsItemLine(int i) {
    const std::string label = i == 0 ? "X " : "Y" + std::to_string(i);
    return framedText(frame::VERTICAL, "    " + label + "=[ ][            ]", DIALOG_WIDTH);
}

std::string itemSettingsBlankLine() {
    return framedText(frame::VERTICAL, "", DIALOG_WIDTH);
}

std::vector<std::string> itemSettingsBoxText() {
    const std::string rule = repeatText(frame::HORIZONTAL, 3);
    std::vector<std::string> lines;
    lines.push_back(std::string(frame::TOP_LEFT) + rule + "  項目設定  " + rule +
                    std::string(frame::TOP_RIGHT));
    lines.push_back(framedText(frame::VERTICAL, "Ｙ項目数 =[ ] (1～6)", DIALOG_WIDTH));
    lines.push_back(framedText(frame::VERTICAL, "列交換/項目名編集", DIALOG_WIDTH));
    for (int i = 0; i < STORAGE_COLUMNS; ++i) lines.push_back(itemSettingsItemLine(i));
    lines.push_back(std::string(frame::BOTTOM_LEFT) + " [f･1]実行  [ESC]ｷｬﾝｾﾙ  " +
                    std::string(frame::BOTTOM_RIGHT));
    return lines;
}
