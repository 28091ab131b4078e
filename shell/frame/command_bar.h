#pragma once
// The one-line key menu on line 25 from which every command is chosen.

#include <array>
#include <cstdint>
#include <string_view>

// Returns the mode code of the chosen command, or ends the program when the
// user confirms quitting.
int16_t CommandBar();

// The command bar on line 25.

// Draws the bar in the current colours, hides the cursor, draws the clock and
// enables the minute event (which must already be armed with ShowClock).
void drawCommandBar();

// The reduced bar offered while no document is open: new, load, load and draw.
// Returns 1, 6 or 16; ESC ends the program at once, as nothing can be lost.
int16_t InitialMenu();

// The two display toggles the command bar offers over the graph: the paper
// view (the graph on a white ground) and the full view (the bar hidden).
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

// The palette of the graph as the full view shows it, on paper or on the
// screen's ground: everything the plot drew is visible. For pictures of the
// graph that leave the program.
std::array<int, 16> fullViewPalette(bool paperView);

// Switches the paper view on or off; redrawBar also redraws the command bar.
void setPaperView(GraphView& view, bool on, bool redrawBar);

// Hides the bar until a key other than space arrives; spaces switch the paper
// view meanwhile. The key that ends the full view is used up. Returns with the
// bar drawn again.
void runFullView(GraphView& view);

// The confirmations of the command bar. Each stops the minute event first,
// because the bar's clock would move the cursor away from the question.
inline constexpr std::string_view ASK_QUIT = "終了しますか (Y/N)?  N";
inline constexpr std::string_view ASK_QUIT_UNSAVED =
    "データが保存されていません。終了しますか (Y:終了 N:中止 S:保存後終了)?  N";
inline constexpr std::string_view ASK_NEW_UNSAVED =
    "データが保存されていません。実行しますか (Y:実行 N:中止 S:保存後実行)?　N";

// The quit question. Y ends the program; S asks for a save before quitting
// (the mode to return); any other answer redraws the bar and gives 0.
int16_t askQuit();

// Before a new document with unsaved changes: Y gives mode, S gives saveMode,
// any other answer redraws the bar and gives 0.
int16_t askBeforeNew(int16_t mode, int16_t saveMode);

// The quit question of the editing screens, which word the unsaved case
// themselves. Y ends the program; true when S asked for a save before
// quitting; any other answer redraws the editing bar and gives false.
bool askEditorQuit(std::string_view unsavedPrompt);

// The program's end from the bars, the title screen and a save before quitting.

// Clears the text screen and the graphics plane, then ends the run.
[[noreturn]] void endProgram();

// What Ctrl+C on the bar copies; the screens under the bar live above it, so
// the program hands the routine in. Without one the key does nothing.
void setCommandBarCopy(void (*copy)());
