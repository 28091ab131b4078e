#pragma once
// Moving the highlight over the list and scrolling the view by list columns.

// The view of the list: the first list column shown, how many are shown, and
// the highlighted item (1 to the number of items).
struct ListView {
    int page = 0;
    int columns = 3;
    int item = 1;
};

enum class Motion { Up, Down, Left, Right, RollUp, RollDown };

void moveHighlight(ListView& view, Motion motion, int totalItems);

// Scrolls the view so that the highlighted item is in it.
void keepHighlightInView(ListView& view);

// Shows the list in another number of columns, starting with the list
// column of the highlighted item.
void setColumns(ListView& view, int columns);
