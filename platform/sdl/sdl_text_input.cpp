#include "platform/sdl/sdl_text_input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "platform/encoding.h"

namespace {
size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}
}  // namespace

TextKeys text_to_keys(std::string_view utf8) {
    TextKeys result;
    size_t at = 0;
    while (at < utf8.size()) {
        const size_t length = std::min(utf8_length(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        const std::string_view character = utf8.substr(at, length);
        at += length;
        const unsigned char first = static_cast<unsigned char>(character[0]);
        if (length == 1 && (first < 0x20 || first == 0x7F)) {
            continue;
        }
        bool lossless = true;
        std::string sjis = utf8_to_sjis(character, &lossless);
        if (!lossless || sjis.empty()) {
            ++result.dropped;
            continue;
        }
        result.keys.push_back(std::move(sjis));
    }
    return result;
}

void SdlTextInput::set_state(bool fep_on, bool kana_lock) {
    const bool wanted = fep_on && !kana_lock;
    if (wanted == active_) {
        return;
    }
    active_ = wanted;
    if (active_) {
        SDL_Rect rect{placed_.x, placed_.y, placed_.w, placed_.h};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlTextInput::place(const WindowRect& cursor) {
    if (cursor == placed_) {
        return;
    }
    placed_ = cursor;
    if (active_) {
        SDL_Rect rect{placed_.x, placed_.y, placed_.w, placed_.h};
        SDL_SetTextInputRect(&rect);
    }
}

void SdlTextInput::reset() {
    active_ = false;
    SDL_StopTextInput();
}
