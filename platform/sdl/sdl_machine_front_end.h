#pragma once
// The window's part in the machine: while the program polls, waits or
// sleeps it takes the host's events, turns them into keys, and keeps the
// picture on the screen current. A wait blocks on the events with a timeout
// set by the blink, the minute of the clock and the end of a sleep; a
// signal that ends the run wakes it through an event of its own, so a
// program that waits with nothing blinking takes no time at all.

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>

#include "platform/machine.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_keymap.h"
#include "platform/sdl/sdl_text_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/trace_log.h"

constexpr uint64_t BLINK_HALF_PERIOD_MS = 500;
// Presenting while the program only polls is held to about the display's
// rate, so that a loop that polls often is not slowed down by it.
constexpr uint64_t POLL_PRESENT_INTERVAL_MS = 16;
// The exit status when the user closes the window twice while the program
// takes no keys.
constexpr int FORCED_CLOSE_EXIT_STATUS = 1;

// Milliseconds a wait may block before something on the screen or the clock
// is due: the next minute of the wall clock (wall_ms since the epoch), the
// deadline of a sleep (0: none) and, when blinking, the next turn of the
// blink phase on the tick counter. Never 0, so a wait always yields.
uint64_t wait_timeout_ms(uint64_t wall_ms, uint64_t deadline_wall_ms, bool blinking, uint64_t ticks_ms);

// Turns the machine's interrupt pipe into an SDL event, so that a wait in
// SDL_WaitEventTimeout ends at once when a signal ends the run: a handler
// may only write to a pipe, and SDL's queue is not for handlers. A thread
// sleeps on the pipe and pushes the event.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

private:
    static int watch(void* self);

    uint32_t event_type_ = 0;
    int stop_read_fd_ = -1;
    int stop_write_fd_ = -1;
    SDL_Thread* thread_ = nullptr;
};

class SdlFrontEnd : public FrontEnd {
public:
    // trace: where the run's events are written as lines (not owned);
    // nullptr for none.
    SdlFrontEnd(SdlWindow& window, SdlBeep& beep, std::FILE* trace = nullptr);

    void pump(WaitKind kind, int64_t deadline_seconds) override;
    int64_t now_seconds() override;
    void on_beep() override;
    void on_fep(bool on) override;
    void on_print_job_start() override;
    void on_print_job_end(PrintOutcome outcome, uint64_t bytes) override;
    bool has_clipboard() const override { return true; }
    std::string clipboard_utf8() override;
    bool set_clipboard_utf8(const std::string& utf8) override;

    // Handles one host event; true when it delivered a key.
    bool handle_event(const SDL_Event& event);
    bool kana_lock() const { return keymap_.kana_lock; }
    // A trace line could not be written.
    bool trace_failed() const { return trace_.failed(); }

private:
    bool handle_pending_events();
    bool handle_key_down(const SDL_Keysym& keysym);
    bool handle_text(const char* utf8);
    bool handle_close();
    void present_now();
    void place_input_method();
    bool blink_phase() const;

    SdlWindow& window_;
    SdlBeep& beep_;
    TraceLog trace_;
    InterruptWatch interrupt_watch_;
    SdlTextInput text_input_;
    KeyMapState keymap_{};
    bool fep_on_ = false;
    // A close request has been turned into ESC; with keys still queued at
    // the next one, that ESC has not been read.
    bool close_pending_ = false;
    // The window system has asked for the picture: it is shown at the next
    // look even when not a dot of it changed.
    bool needs_show_ = true;
    uint64_t last_present_ms_ = 0;
};
