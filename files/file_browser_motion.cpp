#include "files/file_browser_motion.h"

#include <algorithm>

#include "files/file_browser_layout.h"

namespace {

constexpr int N = ITEMS_PER_LIST_COLUMN;

int listColumnOf(int item) {
    return (item - 1) / N;
}

int lastVisibleColumn(const ListView& view) {
    return view.page + view.columns - 1;
}

void moveDown(ListView& view, int total) {
    if (view.item >= total) return;
    ++view.item;
    if (listColumnOf(view.item) > lastVisibleColumn(view)) ++view.page;
}

void moveUp(ListView& view) {
    if (view.item <= 1) return;
    --view.item;
    if (listColumnOf(view.item) < view.page) --view.page;
}

void moveRight(ListView& view, int total) {
    const int column = listColumnOf(view.item);
    if (column < lastVisibleColumn(view)) {
        if (view.item + N <= total) view.item += N;
        return;
    }
    if (total <= (column + 1) * N) return;
    ++view.page;
    view.item = view.item + N <= total ? view.item + N : (column + 1) * N + 1;
}

void moveLeft(ListView& view) {
    const int column = listColumnOf(view.item);
    if (column == 0) return;
    view.item -= N;
    if (column == view.page) --view.page;
}

}  // namespace

void moveHighlight(ListView& view, Motion motion, int totalItems) {
    if (totalItems < 1) return;
    switch (motion) {
        case Motion::Down:
            moveDown(view, totalItems);
            break;
        case Motion::Up:
            moveUp(view);
            break;
        case Motion::Right:
            moveRight(view, totalItems);
            break;
        case Motion::Left:
            moveLeft(view);
            break;
        case Motion::RollDown:
            view.page = std::max(0, view.page - 1);
            view.item = view.page * N + 1;
            break;
        case Motion::RollUp:
            view.page = clampPage(view.page + 1, totalItems, view.columns);
            view.item = std::min((view.page + view.columns) * N, totalItems);
            break;
    }
}

void keepHighlightInView(ListView& view) {
    const int column = listColumnOf(std::max(view.item, 1));
    if (column < view.page) view.page = column;
    if (column > lastVisibleColumn(view)) view.page = column - view.columns + 1;
}

void setColumns(ListView& view, int columns) {
    if (columns == view.columns) return;
    view.columns = columns;
    view.page = listColumnOf(std::max(view.item, 1));
}
