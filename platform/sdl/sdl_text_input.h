#pragma once
// The desktop input method (IBus, Fcitx, ...) as the machine's FEP: on for
// the fields that want Japanese input, off everywhere else.

#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/sdl/sdl_layout.h"

struct TextKeys {
    std::vector<Key> keys;  // one key per character, in Shift-JIS
    int dropped = 0;        // characters Shift-JIS cannot hold
};

// Splits text committed by the input method into keys. Control characters
// are not text and are skipped without counting as dropped.
TextKeys text_to_keys(std::string_view utf8);

class SdlTextInput {
public:
    // The kana lock types katakana straight from the keys, as the machine's
    // カナ key did, so it keeps the input method off while it is on.
    void set_state(bool fep_on, bool kana_lock);
    bool active() const { return active_; }
    // Where the candidate window goes: the text cursor, in window points.
    void place(const WindowRect& cursor);
    // The window starts with text input off; SDL would otherwise leave it on.
    void reset();

private:
    bool active_ = false;
    WindowRect placed_{};
};
