#include "platform/sdl/sdl_window.h"

#include "platform/compose.h"
#include "platform/graphics.h"
#include "platform/sdl/window_icon.h"
#include "platform/text_screen.h"

PictureSource picture_source_now(bool blink_phase) {
    PictureSource source;
    source.console_generation = console_generation();
    source.gfx_generation = gfx_generation();
    const CursorState cursor = console_cursor();
    source.cursor_row = cursor.row;
    source.cursor_col = cursor.col;
    source.cursor_visible = cursor.visible;
    source.cursor_first_line = cursor.first_line;
    source.cursor_last_line = cursor.last_line;
    for (size_t i = 0; i < source.palette.size(); ++i) {
        source.palette[i] = gfx_palette_value(static_cast<int>(i));
    }
    source.blink_on = blink_phase || !picture_blinks();
    return source;
}

bool picture_blinks() {
    if (console_cursor().visible) {
        return true;
    }
    const int lines = console_lines();
    for (int row = 1; row <= lines; ++row) {
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
            if ((console_cell(row, col).colour & COLOUR_BLINK) != 0) {
                return true;
            }
        }
    }
    return false;
}

SdlWindow::SdlWindow(const std::string& title_utf8, int scale, std::string& error)
    : pixels_(static_cast<size_t>(GFX_WIDTH_DOTS) * GFX_HEIGHT_DOTS, 0) {
    window_ = SDL_CreateWindow(title_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               GFX_WIDTH_DOTS * scale, GFX_HEIGHT_DOTS * scale,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = SDL_GetError();
        return;
    }
    setIcon();
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        error = SDL_GetError();
        return;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 GFX_WIDTH_DOTS, GFX_HEIGHT_DOTS);
    if (texture_ == nullptr) {
        error = SDL_GetError();
        return;
    }
    // Dots must stay sharp squares at every scale.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
}

void SdlWindow::setIcon() {
    // SDL copies the pixels, so the surface may go at once.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(WINDOW_ICON_RGBA),
                                                           WINDOW_ICON_SIZE, WINDOW_ICON_SIZE, 32,
                                                           WINDOW_ICON_SIZE * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

SdlWindow::~SdlWindow() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

bool SdlWindow::up_to_date(bool blink_phase) const {
    return composed_ && shown_ == picture_source_now(blink_phase);
}

bool SdlWindow::present(bool blink_phase, bool forced) {
    const PictureSource source = picture_source_now(blink_phase);
    bool changed = false;
    if (!composed_ || !(source == shown_)) {
        changed = compose(source);
    }
    if (!changed && !forced) {
        return false;
    }
    show();
    return true;
}

bool SdlWindow::compose(const PictureSource& source) {
    TextLayer text = text_layer_now(source.blink_on);
    // Graphics and palette touch any dot; a blink, the cursor and text only
    // the cells they stand in.
    if (!composed_ || source.gfx_generation != shown_.gfx_generation || source.palette != shown_.palette ||
        text.lines != text_.lines || text.line_height_dots != text_.line_height_dots) {
        text_ = std::move(text);
        compose_whole(source);
        return true;
    }
    const std::vector<CellSpan> spans = changed_cells(text_, text);
    last_update_ = PictureUpdate{};
    constexpr int PITCH_BYTES = GFX_WIDTH_DOTS * static_cast<int>(sizeof(uint32_t));
    for (const CellSpan& span : spans) {
        compose_cells(pixels_.data(), span, source.blink_on);
        const DotBox box = span_box(span, text.line_height_dots);
        const SDL_Rect rect{box.x_dots, box.y_dots, box.width_dots, box.height_dots};
        const uint32_t* first = pixels_.data() + static_cast<size_t>(rect.y) * GFX_WIDTH_DOTS + rect.x;
        SDL_UpdateTexture(texture_, &rect, first, PITCH_BYTES);
        last_update_.cells += span.last_col - span.first_col + 1;
        ++last_update_.rects;
    }
    text_ = std::move(text);
    shown_ = source;
    return !spans.empty();
}

void SdlWindow::compose_whole(const PictureSource& source) {
    shown_ = source;
    compose_picture(pixels_.data(), source.blink_on);
    SDL_UpdateTexture(texture_, nullptr, pixels_.data(), GFX_WIDTH_DOTS * static_cast<int>(sizeof(uint32_t)));
    composed_ = true;
    last_update_ = PictureUpdate{true, CONSOLE_COLUMNS * text_.lines, 1};
}

void SdlWindow::show() {
    int output_w = 0;
    int output_h = 0;
    SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
    const WindowRect fit = fit_picture(output_w, output_h);
    const SDL_Rect target{fit.x, fit.y, fit.w, fit.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
    ++presents_;
}

WindowRect SdlWindow::dots_to_window(const WindowRect& dots) const {
    int output_w = 0;
    int output_h = 0;
    SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
    int window_w = 0;
    int window_h = 0;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    return picture_to_window(dots, fit_picture(output_w, output_h), output_w, window_w);
}
