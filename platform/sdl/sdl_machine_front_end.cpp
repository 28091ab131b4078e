#include "platform/sdl/sdl_machine_front_end.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {
constexpr uint64_t MINUTE_MS = 60000;

// <chrono> cannot be compiled with the Shift-JIS execution character set,
// so the wall clock is read the C way.
uint64_t wall_clock_ms() {
    timespec now{};
    timespec_get(&now, TIME_UTC);
    return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec / 1000000);
}
}  // namespace

uint64_t wait_timeout_ms(uint64_t wall_ms, uint64_t deadline_wall_ms, bool blinking, uint64_t ticks_ms) {
    uint64_t timeout = MINUTE_MS - wall_ms % MINUTE_MS;
    if (deadline_wall_ms != 0) {
        timeout = std::min(timeout, deadline_wall_ms > wall_ms ? deadline_wall_ms - wall_ms : 0);
    }
    if (blinking) {
        timeout = std::min(timeout, BLINK_HALF_PERIOD_MS - ticks_ms % BLINK_HALF_PERIOD_MS);
    }
    return std::max<uint64_t>(timeout, 1);
}

InterruptWatch::InterruptWatch() {
    event_type_ = SDL_RegisterEvents(1);
    int fds[2] = {-1, -1};
    if (event_type_ == static_cast<uint32_t>(-1) || machine_interrupt_fd() < 0 ||
        pipe2(fds, O_CLOEXEC) != 0) {
        return;
    }
    stop_read_fd_ = fds[0];
    stop_write_fd_ = fds[1];
    thread_ = SDL_CreateThread(watch, "velna-interrupt", this);
}

InterruptWatch::~InterruptWatch() {
    if (stop_write_fd_ >= 0) {
        // The thread sees the end of the pipe and leaves.
        close(stop_write_fd_);
    }
    if (thread_ != nullptr) {
        SDL_WaitThread(thread_, nullptr);
    }
    if (stop_read_fd_ >= 0) {
        close(stop_read_fd_);
    }
}

int InterruptWatch::watch(void* self) {
    const InterruptWatch& watch = *static_cast<const InterruptWatch*>(self);
    pollfd fds[2] = {{machine_interrupt_fd(), POLLIN, 0}, {watch.stop_read_fd_, POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0) {
            // A signal handled on this thread; anything else would only
            // repeat, and the waits then end at their own times.
            if (errno == EINTR) continue;
            return 0;
        }
        if (fds[1].revents != 0) {
            return 0;
        }
        if (fds[0].revents != 0) {
            machine_interrupt_fd_drain();
            SDL_Event event{};
            event.type = watch.event_type_;
            SDL_PushEvent(&event);
        }
    }
}

SdlFrontEnd::SdlFrontEnd(SdlWindow& window, SdlBeep& beep, std::FILE* trace)
    : window_(window), beep_(beep), trace_(trace) {
    text_input_.reset();
    keymap_.layout = host_layout_from_key_right_of_p(SDL_GetKeyFromScancode(SDL_SCANCODE_LEFTBRACKET));
}

int64_t SdlFrontEnd::now_seconds() {
    return static_cast<int64_t>(wall_clock_ms() / 1000);
}

void SdlFrontEnd::on_beep() {
    trace_.beep();
    beep_.beep();
}

void SdlFrontEnd::on_print_job_start() {
    trace_.print_start();
}

void SdlFrontEnd::on_print_job_end(PrintOutcome outcome, uint64_t bytes) {
    trace_.print_end(outcome, bytes);
}

void SdlFrontEnd::on_fep(bool on) {
    trace_.fep(on);
    fep_on_ = on;
    place_input_method();
    text_input_.set_state(fep_on_, keymap_.kana_lock);
}

bool SdlFrontEnd::blink_phase() const {
    return (SDL_GetTicks64() / BLINK_HALF_PERIOD_MS) % 2 == 0;
}

void SdlFrontEnd::present_now() {
    if (needs_show_ || !window_.up_to_date(blink_phase())) {
        window_.present(blink_phase(), needs_show_);
        needs_show_ = false;
        last_present_ms_ = SDL_GetTicks64();
    }
    place_input_method();
}

void SdlFrontEnd::place_input_method() {
    if (!fep_on_) {
        return;
    }
    const CursorState cursor = console_cursor();
    const int line_dots = console_line_height_dots();
    const bool wide = console_cell(cursor.row, cursor.col).half == CellHalf::Lead;
    const WindowRect dots{(cursor.col - 1) * 8, (cursor.row - 1) * line_dots, wide ? 16 : 8, line_dots};
    text_input_.place(window_.dots_to_window(dots));
}

void SdlFrontEnd::pump(WaitKind kind, int64_t deadline_seconds) {
    bool key_arrived = handle_pending_events();
    if (kind == WaitKind::Poll) {
        if (SDL_GetTicks64() - last_present_ms_ >= POLL_PRESENT_INTERVAL_MS) {
            present_now();
        }
        return;
    }
    const int64_t minute_at_entry = now_seconds() / 60;
    const uint64_t deadline_wall_ms =
        kind == WaitKind::Sleep ? static_cast<uint64_t>(std::max<int64_t>(deadline_seconds, 0)) * 1000 : 0;
    while (!key_arrived && !machine_interrupted()) {
        present_now();
        // Returning when the minute turns lets the keyboard run the clock
        // event; it calls again if it still waits.
        if (now_seconds() / 60 != minute_at_entry) {
            return;
        }
        if (kind == WaitKind::Sleep && now_seconds() >= deadline_seconds) {
            return;
        }
        uint64_t timeout =
            wait_timeout_ms(wall_clock_ms(), deadline_wall_ms, picture_blinks(), SDL_GetTicks64());
        if (const uint64_t audio_ms = beep_.release_when_quiet(); audio_ms != 0) {
            timeout = std::min(timeout, audio_ms);
        }
        SDL_Event event{};
        if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout)) != 0) {
            key_arrived = handle_event(event);
            key_arrived = handle_pending_events() || key_arrived;
        }
    }
}

bool SdlFrontEnd::handle_pending_events() {
    bool key_arrived = false;
    SDL_Event event{};
    while (SDL_PollEvent(&event) != 0) {
        key_arrived = handle_event(event) || key_arrived;
    }
    return key_arrived;
}

bool SdlFrontEnd::handle_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return handle_close();
        case SDL_KEYDOWN:
            return handle_key_down(event.key.keysym);
        case SDL_TEXTINPUT:
            return handle_text(event.text.text);
        case SDL_KEYMAPCHANGED:
            keymap_.layout =
                host_layout_from_key_right_of_p(SDL_GetKeyFromScancode(SDL_SCANCODE_LEFTBRACKET));
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                needs_show_ = true;
            }
            // SDL has taken the keyboard's state by now, so keys typed from
            // here on read with the modifiers really held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                trace_.line("focus");
            }
            return false;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            window_.invalidate();
            return false;
        default:
            return false;
    }
}

bool SdlFrontEnd::handle_key_down(const SDL_Keysym& keysym) {
    if (is_kana_lock_toggle(keysym)) {
        keymap_.kana_lock = !keymap_.kana_lock;
        text_input_.set_state(fep_on_, keymap_.kana_lock);
        return false;
    }
    KeyMapState state = keymap_;
    state.text_from_input_method = text_input_.active();
    std::optional<Key> key = map_host_key(keysym, state);
    if (!key) {
        return false;
    }
    key_push(std::move(*key));
    return true;
}

bool SdlFrontEnd::handle_text(const char* utf8) {
    // Text only counts while the input method is on; otherwise the key
    // presses themselves have given the characters already.
    if (!text_input_.active() || (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) != 0) {
        return false;
    }
    TextKeys text = text_to_keys(utf8);
    for (int i = 0; i < text.dropped; ++i) {
        beep_.beep();
    }
    for (Key& key : text.keys) {
        key_push(std::move(key));
    }
    return !text.keys.empty();
}

bool SdlFrontEnd::handle_close() {
    // Closing asks the program to quit the way the user would, with ESC, so
    // its own question (and its offer to save) decides. Asking again before
    // the program has taken that ESC means it is not listening to keys, and
    // the user insists.
    if (close_pending_ && key_waiting()) {
        program_end(FORCED_CLOSE_EXIT_STATUS);
    }
    close_pending_ = true;
    key_push(Key(1, '\x1b'));
    return true;
}

std::string SdlFrontEnd::clipboard_utf8() {
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string utf8 = text;
    SDL_free(text);
    return utf8;
}

bool SdlFrontEnd::set_clipboard_utf8(const std::string& utf8) {
    return SDL_SetClipboardText(utf8.c_str()) == 0;
}
