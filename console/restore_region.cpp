#include "console/restore_region.h"

#include <cstdlib>

#include "console/screen_code.h"
#include "platform/text_screen.h"

void RestoreRegion(int top, int left, const SavedRegion& saved) {
    for (int i = 0; i <= saved.rowBound(); ++i) {
        const SavedCell& first = saved.at(i, 0);
        console_color(first.colour);
        // A second half in the first column belongs to a character that
        // starts one column further left.
        console_locate(top + i, first.code < 0 ? left - 1 : left);
        console_print(codeBytes(std::abs(first.code)));
        for (int j = 1; j <= saved.colBound(); ++j) {
            const SavedCell& cell = saved.at(i, j);
            if (cell.code < 0) continue;
            console_color(cell.colour);
            console_print(codeBytes(cell.code));
        }
    }
}
