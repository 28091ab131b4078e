#include "files/file_browser_draw.h"

#include <array>
#include <string_view>

#include "console/edit_field.h"
#include "console/message_line.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "files/file_browser_rules.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "shell/frame/screen_frame.h"

namespace {

constexpr int FRAME_COLOUR = 9;
constexpr int SHADOW_COLOUR = 8;

void drawListFrame() {
    gfx_line(12, 24, 625, 360, FRAME_COLOUR, LineKind::Box);
    gfx_line(12, 72, 625, 72, FRAME_COLOUR);
    gfx_line(626, 29, 630, 365, SHADOW_COLOUR, LineKind::FilledBox);
    gfx_line(17, 361, 630, 365, SHADOW_COLOUR, LineKind::FilledBox);
}

void drawFieldRow(int row, std::string_view label, int width) {
    console_print_at(row, 1, labelColour(), label);
    console_print_at(row, FIELD_COLUMN + width, labelColour(), "]");
}

void drawScrollMark(const ScrollMark& mark) {
    if (mark.shown) console_print_at(mark.row, mark.column, fieldColour(), std::string(1, mark.mark));
}

}  // namespace

int16_t labelColour() {
    return app.colour(ColourRole::Label);
}
int16_t fieldColour() {
    return app.colour(ColourRole::BrowserField);
}
int16_t driveColour() {
    return app.colour(ColourRole::BrowserDrive);
}
int16_t fileColour() {
    return app.colour(ColourRole::Text);
}

void drawFileScreen(int16_t mode) {
    console_width(CONSOLE_COLUMNS, CONSOLE_MAX_LINES);
    console_text_window(-1, -1);
    console_clear(ClearKind::TextAndGraphics);
    ShowTitleLine(mode, 1);
    drawFieldRow(PATH_ROW, "    ﾊﾟ ｽ [", PATH_FIELD_WIDTH);
    drawFieldRow(FILE_ROW, "    ﾌｧｲﾙ [", FILE_FIELD_WIDTH);
    drawPathField();
    drawFileField("");
    drawListFrame();
}

void drawPathField() {
    buildCurrentPath();
    console_print_at(PATH_ROW, FIELD_COLUMN, fieldColour(),
                     FitText(app.currentPath + app.fileMask.trimmed(), PATH_FIELD_WIDTH));
}

void drawFileField(const std::string& text) {
    console_print_at(FILE_ROW, FIELD_COLUMN, fieldColour(), FitText(text, FILE_FIELD_WIDTH));
}

void drawListStatus(const FileListing& listing) {
    console_print_at(1, STATUS_COLUMN, app.colour(ColourRole::TitleLine),
                     listStatusText(listing.fileCount(), listing.freeBytes));
}

void clearListRows() {
    for (int row = LIST_TOP_ROW; row <= LIST_BOTTOM_ROW; ++row) {
        console_print_at(row, 1, fileColour(), std::string(CONSOLE_COLUMNS, ' '));
    }
}

void drawListItem(const FileListing& listing, const ListView& view, int item, bool highlighted) {
    const ItemPlace place = itemPlace(item, view.page, view.columns);
    const ListItem listed = listItem(listing, app.lastDrive, app.listSortByDate != 0, item);
    if (!place.visible || listed.kind == ItemKind::None) return;
    const int colour = listed.kind == ItemKind::File ? fileColour() : driveColour();
    console_print_at(place.row, place.column, highlighted ? editColour(colour) : colour,
                     itemText(listing, listed, view.columns));
}

void drawFileList(FileListing& listing, ListView& view) {
    if (listing.fileCount() > 0 && !listing.titlesLoaded && view.columns == 1) loadTitles(listing);
    const int total = listItemCount(listing, app.lastDrive);
    view.page = clampPage(view.page, total, view.columns);
    clearListRows();
    const int first = view.page * ITEMS_PER_LIST_COLUMN + 1;
    const int last = (view.page + view.columns) * ITEMS_PER_LIST_COLUMN;
    for (int item = first; item <= last && item <= total; ++item) drawListItem(listing, view, item, false);
    drawScrollMark(scrollMarkBefore(view.page, view.columns));
    drawScrollMark(scrollMarkAfter(view.page, view.columns, total));
}

void drawBrowserKeyMenu() {
    clearMessageLine();
    // Each letter acts like the function key under which it stands.
    drawKeyLabels(app.colour(ColourRole::KeyBar), {"Q:中止", "Z:パス", "N:名前", "D:削除", "P:印刷", "S:整列",
                                                   "F:変換", "1:１列", "3:３列", "5:５列"});
    console_locate(KEEP, KEEP, 0);
}
