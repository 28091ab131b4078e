#pragma once
// The two display toggles the command bar offers over the graph: the paper
// view (the graph on a white ground) and the full view (the bar hidden).

#include <cstdint>

struct GraphView {
    bool fullView = false;
    bool paperView = false;
    // The prompt and bar colours in force before the paper view began.
    int16_t savedPromptColour = 0;
    int16_t savedBarColour = 0;
};

// Palette entry 14 holds what the plot draws for the full view alone: it
// matches the ground while the bar is shown and contrasts with it in full view.
void setFullViewColour(const GraphView& view);

// Switches the paper view on or off; redrawBar also redraws the command bar.
void setPaperView(GraphView& view, bool on, bool redrawBar);

// Hides the bar until a key other than space arrives; spaces switch the paper
// view meanwhile. The key that ends the full view is used up. Returns with the
// bar drawn again.
void runFullView(GraphView& view);
