#include "shell/frame/command_bar.h"

#include <array>
#include <string>

#include "console/ask_key.h"
#include "console/edit_field.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "shell/frame/command_keys.h"
#include "shell/frame/screen_frame.h"
#include "shell/frame/graph_export.h"

namespace {
constexpr int FILE_NAME_ROW = 1;
constexpr int FILE_NAME_COLUMN = 30;
constexpr char ENTER = 13;
constexpr char ESC = 27;

bool graphOnScreen() {
    return app.currentMode == ModeGraphSettings;
}

void renameDocument() {
    clock_disable();
    clearMessageLine(7);
    Key exitKey;
    do {
        EditFileName(FILE_NAME_COLUMN, FILE_NAME_ROW, app.colour(ColourRole::FileName), exitKey);
    } while (exitKey != std::string(1, ENTER) && exitKey != std::string(1, ESC));
    drawCommandBar();
}

void (*barCopy)() = nullptr;

// The mode a key asks for, or 0 while the bar keeps waiting.
int16_t actOnKey(const BarKey& bar, GraphView& view) {
    switch (bar.action) {
        case BarAction::Accept:
            return bar.mode;
        case BarAction::AskBeforeNew:
            return app.unsavedChanges == 0 ? bar.mode : askBeforeNew(bar.mode, bar.saveMode);
        case BarAction::Quit:
            return askQuit();
        case BarAction::EditFileName:
            if (!graphOnScreen()) renameDocument();
            return 0;
        case BarAction::PaperView:
            if (graphOnScreen()) setPaperView(view, !view.paperView, true);
            return 0;
        case BarAction::FullView:
            if (graphOnScreen()) runFullView(view);
            return 0;
        case BarAction::Copy:
            if (barCopy != nullptr) barCopy();
            return 0;
        case BarAction::ExportGraph:
            if (graphOnScreen()) ExportGraph(view.paperView);
            return 0;
        case BarAction::Ignore:
            return 0;
    }
    return 0;
}
}  // namespace

void setCommandBarCopy(void (*copy)()) {
    barCopy = copy;
}

int16_t CommandBar() {
    GraphView view;
    console_text_window(-1, -1);
    setFullViewColour(view);
    clock_every_minute(&ShowClock);
    drawCommandBar();
    key_clear_queue();
    for (;;) {
        const int16_t mode = actOnKey(commandBarKey(key_wait()), view);
        if (mode == 0) continue;
        // Whatever the command, the screens behind it expect the normal colours.
        setPaperView(view, false, true);
        clock_disable();
        return mode;
    }
}

void drawCommandBar() {
    const int c = app.colour(ColourRole::KeyBar);
    clearMessageLine();
    // The f･8 box carries no command, nor does f･9 but over the graph, which
    // it writes to a picture file.
    const bool graph = app.currentMode == ModeGraphSettings;
    drawKeyBoxes(c, {"N:新規", "A:更新", "R:結果", "K:計算", "G:ｸﾞﾗﾌ", "L:読込", "S:保存", "      ",
                     graph ? "E:出力" : "      ", "P:印刷"});
    // On the results screen the same key switches the logarithms.
    if (app.currentMode == ModeResults)
        console_print_at(KEY_BAR_ROW, 18, app.colour(ColourRole::KeyBarAccent) + COLOUR_REVERSE, "R:10/e");
    console_locate(KEEP, KEEP, 0);
    drawBarClock();
    clock_enable();
}

namespace {
void drawInitialMenu() {
    const int c = app.colour(ColourRole::KeyBar);
    console_text_window(24, 25);
    console_clear(ClearKind::TextWindow);
    console_print_at(KEY_BAR_ROW, 4, c + COLOUR_REVERSE, "N:新規");
    for (int column : {11, 18, 25, 32}) console_print_at(KEY_BAR_ROW, column, c + COLOUR_REVERSE, "      ");
    console_print_at(KEY_BAR_ROW, 45, c + COLOUR_REVERSE, "L:読込");
    for (int column : {52, 59, 66, 73}) console_print_at(KEY_BAR_ROW, column, c + COLOUR_REVERSE, "      ");
    console_print_at(KEY_BAR_ROW, 51, c, "]");
}
}  // namespace

int16_t InitialMenu() {
    drawInitialMenu();
    console_locate(KEEP, KEEP, 0);
    drawBarClock();
    clock_every_minute(&ShowClock);
    clock_enable();
    key_clear_queue();
    MenuKey menu;
    while (menu.action != MenuAction::Accept) {
        menu = initialMenuKey(key_wait());
        if (menu.action == MenuAction::Quit) endProgram();
    }
    clock_disable();
    return menu.mode;
}

namespace {
constexpr int FULL_VIEW_ENTRY = 14;
constexpr int BLACK = 0x000;
constexpr int WHITE = 0xFFF;

using Palette = std::array<int, 16>;

// The colours of the graph entries on white paper: dark enough to stand out.
void paperPalette(Palette& palette) {
    palette[0] = WHITE;
    palette[10] = 0x00F;
    palette[11] = 0x0A0;
    palette[12] = 0xF00;
    palette[13] = BLACK;
}

void screenPalette(Palette& palette) {
    palette[0] = BLACK;
    for (int i = 1; i <= 7; ++i) palette[static_cast<size_t>(i + 7)] = app.paletteValues[static_cast<size_t>(i)];
}

int fullViewColour(bool paperView, bool fullView) {
    const int ground = paperView ? app.paletteValues[6] : BLACK;
    const int contrast = paperView ? BLACK : app.paletteValues[6];
    return fullView ? contrast : ground;
}

Palette currentPalette() {
    Palette palette{};
    for (int i = 0; i < 16; ++i) palette[static_cast<size_t>(i)] = gfx_palette_value(i);
    return palette;
}

void install(const Palette& palette) {
    for (int i = 0; i < 16; ++i) gfx_palette(i, palette[static_cast<size_t>(i)]);
}
}  // namespace

void setFullViewColour(const GraphView& view) {
    gfx_palette(FULL_VIEW_ENTRY, fullViewColour(view.paperView, view.fullView));
}

std::array<int, 16> fullViewPalette(bool paperView) {
    Palette palette = currentPalette();
    if (paperView) {
        paperPalette(palette);
    } else {
        screenPalette(palette);
    }
    palette[FULL_VIEW_ENTRY] = fullViewColour(paperView, true);
    return palette;
}

void setPaperView(GraphView& view, bool on, bool redrawBar) {
    if (on == view.paperView) return;
    view.paperView = on;
    if (on) {
        view.savedPromptColour = app.colour(ColourRole::Message);
        view.savedBarColour = app.colour(ColourRole::KeyBar);
        app.colour(ColourRole::KeyBar) = 1;
        app.colour(ColourRole::Message) = 0;
        Palette palette = currentPalette();
        paperPalette(palette);
        install(palette);
    } else {
        app.colour(ColourRole::Message) = view.savedPromptColour;
        app.colour(ColourRole::KeyBar) = view.savedBarColour;
        Palette palette = currentPalette();
        screenPalette(palette);
        install(palette);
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

namespace {
std::string ask(std::string_view prompt) {
    clock_disable();
    return AskKey(prompt, app.colour(ColourRole::Message));
}
}  // namespace

int16_t askQuit() {
    const std::string answer = ask(app.unsavedChanges == 0 ? ASK_QUIT : ASK_QUIT_UNSAVED);
    if (isAnswer(answer, 'Y')) endProgram();
    if (isAnswer(answer, 'S')) return ModeSaveQuit;
    drawCommandBar();
    return 0;
}

int16_t askBeforeNew(int16_t mode, int16_t saveMode) {
    const std::string answer = ask(ASK_NEW_UNSAVED);
    if (isAnswer(answer, 'Y')) return mode;
    if (isAnswer(answer, 'S')) return saveMode;
    drawCommandBar();
    return 0;
}

bool askEditorQuit(std::string_view unsavedPrompt) {
    const bool unsaved = app.unsavedChanges != 0;
    const std::string answer = ask(unsaved ? unsavedPrompt : ASK_QUIT);
    if (isAnswer(answer, 'Y')) endProgram();
    if (unsaved && isAnswer(answer, 'S')) return true;
    ShowEditKeyBar();
    return false;
}

void endProgram() {
    // A bar may have narrowed the text window; the whole screen goes.
    console_text_window(-1, -1);
    console_clear(ClearKind::TextAndGraphics);
    program_end(0);
}
