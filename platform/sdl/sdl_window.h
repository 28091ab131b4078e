#pragma once
// The window that shows the machine's picture: composing it from the model,
// and scaling it into the window with black bars where the shape differs.

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/compose.h"
#include "platform/sdl/sdl_layout.h"
#include "platform/text_screen.h"

// What the picture was last composed from; any change means a new frame.
struct PictureSource {
    uint64_t console_generation = 0;
    uint64_t gfx_generation = 0;
    int cursor_row = 0;
    int cursor_col = 0;
    bool cursor_visible = false;
    int cursor_first_line = 0;
    int cursor_last_line = 0;
    std::array<int, 16> palette{};
    bool blink_on = true;
    bool operator==(const PictureSource&) const = default;
};

// blink_phase is the phase of the blink clock; it only counts when something
// on the screen blinks, so a still picture is never composed again for it.
PictureSource picture_source_now(bool blink_phase);
// True when the phase of the blink changes what is seen: a blinking cell or
// a visible cursor.
bool picture_blinks();

// What the last composing of the picture did: the whole picture, or only
// some cells in some rectangles of the texture.
struct PictureUpdate {
    bool whole = false;
    int cells = 0;
    int rects = 0;
};

class SdlWindow {
public:
    // Leaves error empty on success; on failure the window is unusable.
    SdlWindow(const std::string& title_utf8, int scale, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Composes the picture when its source changed and shows it when any
    // dot did: the clock writing the same digits again costs no frame.
    // forced shows it even so, for a window system that has lost what the
    // window showed (exposed, resized, restored). True when it was shown.
    bool present(bool blink_phase, bool forced = false);
    bool up_to_date(bool blink_phase) const;
    // The renderer lost the texture's contents; compose again on next show.
    void invalidate() { composed_ = false; }
    // A rectangle of picture dots in window points.
    WindowRect dots_to_window(const WindowRect& dots) const;
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const PictureUpdate& last_update() const { return last_update_; }
    // Frames shown since the window opened.
    uint64_t presents() const { return presents_; }

private:
    void setIcon();
    // True when any dot of the picture changed.
    bool compose(const PictureSource& source);
    void compose_whole(const PictureSource& source);
    void show();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<uint32_t> pixels_;
    PictureSource shown_{};
    // The text of the composed picture, to find the cells a change touches.
    TextLayer text_{};
    bool composed_ = false;
    PictureUpdate last_update_{};
    uint64_t presents_ = 0;
};
