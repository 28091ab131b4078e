#include "shell/frame/graph_view_toggles.h"

#include <string>

#include "console/message_line.h"
#include "document/model/app_state.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar_view.h"
#include "shell/frame/key_bar.h"

namespace {
constexpr int FULL_VIEW_ENTRY = 14;
constexpr int BLACK = 0x000;
constexpr int WHITE = 0xFFF;

// The colours of the graph entries on white paper: dark enough to stand out.
void paperPalette() {
    gfx_palette(0, WHITE);
    gfx_palette(10, 0x00F);
    gfx_palette(11, 0x0A0);
    gfx_palette(12, 0xF00);
    gfx_palette(13, BLACK);
}

void screenPalette() {
    gfx_palette(0, BLACK);
    for (int i = 1; i <= 7; ++i) gfx_palette(i + 7, app.paletteValues[i]);
}
}  // namespace

void setFullViewColour(const GraphView& view) {
    const int ground = view.paperView ? app.paletteValues[6] : BLACK;
    const int contrast = view.paperView ? BLACK : app.paletteValues[6];
    gfx_palette(FULL_VIEW_ENTRY, view.fullView ? contrast : ground);
}

void setPaperView(GraphView& view, bool on, bool redrawBar) {
    if (on == view.paperView) return;
    view.paperView = on;
    if (on) {
        view.savedPromptColour = app.colour(ColourRole::Message);
        view.savedBarColour = app.colour(ColourRole::KeyBar);
        app.colour(ColourRole::KeyBar) = 1;
        app.colour(ColourRole::Message) = 0;
        paperPalette();
    } else {
        app.colour(ColourRole::Message) = view.savedPromptColour;
        app.colour(ColourRole::KeyBar) = view.savedBarColour;
        screenPalette();
    }
    setFullViewColour(view);
    if (redrawBar) drawCommandBar();
}

void runFullView(GraphView& view) {
    clearMessageLine(7);
    view.fullView = true;
    setFullViewColour(view);
    clock_disable();
    // The bar stays hidden while the paper view is switched: showing it
    // again would cover the graph that the full view is there to show.
    while (key_wait() == " ") setPaperView(view, !view.paperView, false);
    view.fullView = false;
    setFullViewColour(view);
    drawCommandBar();
}
