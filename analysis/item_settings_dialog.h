#pragma once
// The form "項目設定": the number of Y items, their names, and the exchange
// of the columns that feed them.

// Sets cancelled to 0 when accepted with f･1 and to -1 when left with ESC;
// only an accepted dialog writes seriesCount, itemNames and columnOrder.
void ItemSettingsDialog();
