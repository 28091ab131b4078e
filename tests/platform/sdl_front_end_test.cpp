#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/compose.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/sdl/sdl_layout.h"
#include "platform/sdl/sdl_machine_front_end.h"
#include "platform/sdl/sdl_text_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/text_screen.h"

namespace {
// Text as the host's input method gives it.
const char* utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}
}  // namespace

TEST(SdlLayout, PictureFitsByWholeFactorsWithBars) {
    struct Case {
        int output_w;
        int output_h;
        WindowRect expected;
    };
    const std::vector<Case> cases = {
        {1280, 800, {0, 0, 1280, 800}},
        {640, 400, {0, 0, 640, 400}},
        {1300, 800, {10, 0, 1280, 800}},
        {1920, 1080, {320, 140, 1280, 800}},
        {1919, 1199, {0, 0, 0, 0}},  // filled in below: factor 2, not 3
        {2000, 400, {680, 0, 640, 400}},
        // Smaller than the picture: shrunk with its aspect, never cut.
        {320, 300, {0, 50, 320, 200}},
        {600, 200, {140, 0, 320, 200}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (Case c : cases) {
        if (c.output_w == 1919) {
            c.expected = {(1919 - 1280) / 2, (1199 - 800) / 2, 1280, 800};
        }
        EXPECT_EQ(fit_picture(c.output_w, c.output_h), c.expected) << c.output_w << "x" << c.output_h;
    }
}

TEST(SdlLayout, WindowTakesTheLargestScaleThatFitsTheDesktop) {
    struct Case {
        int usable_w, usable_h, expected;
    };
    const std::vector<Case> cases = {
        {1366, 740, 1},   // a laptop's 1366x768 with a panel: 1280x800 would not fit
        {1366, 768, 1},   // the height decides even without a panel
        {1920, 1050, 2},  // full HD less a panel
        {1920, 1200, 3},  // exactly three times the height
        {2560, 1400, 3},  // 2560x1600 less a panel
        {3840, 2100, 5},  // 4K less a panel: the width would allow 6
        {7680, 4320, 8},  // never beyond the largest scale
        {600, 380, 1},    // smaller than the picture: still one
        {0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choose_window_scale(c.usable_w, c.usable_h, MAX_WINDOW_SCALE), c.expected)
            << c.usable_w << "x" << c.usable_h;
    }
}

TEST(SdlLayout, TextCellMapsToWindowPoints) {
    const WindowRect cell{8, 16, 8, 16};  // row 2, column 2
    EXPECT_EQ(picture_to_window(cell, fit_picture(1280, 800), 1280, 1280), (WindowRect{16, 32, 16, 32}));
    EXPECT_EQ(picture_to_window(cell, fit_picture(1300, 800), 1300, 1300), (WindowRect{26, 32, 16, 32}));
    // A display of two pixels to the point: the same cell in half the points.
    EXPECT_EQ(picture_to_window(cell, fit_picture(2560, 1600), 2560, 1280), (WindowRect{16, 32, 16, 32}));
}

TEST(SdlWaits, TimeoutStopsAtTheFirstDueEvent) {
    struct Case {
        uint64_t wall_ms;
        uint64_t deadline_ms;
        bool blinking;
        uint64_t ticks_ms;
        uint64_t expected;
    };
    const std::vector<Case> cases = {
        {120000, 0, false, 0, 60000},       // idle: the next minute only
        {179990, 0, false, 0, 10},          // the minute turns first
        {120000, 0, true, 1234, 266},       // then the blink
        {120000, 121500, true, 1100, 400},  // blink before the deadline
        {120000, 120300, true, 1100, 300},  // deadline before the blink
        {120000, 100000, false, 0, 1},      // a passed deadline still yields
        {120000, 0, true, 1000, 500},       // just at a turn: a whole half period
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wait_timeout_ms(c.wall_ms, c.deadline_ms, c.blinking, c.ticks_ms), c.expected)
            << c.wall_ms << " " << c.deadline_ms << " " << c.ticks_ms;
    }
}

TEST(SdlTextInput, CommittedTextBecomesOneKeyPerCharacter) {
    const TextKeys keys = text_to_keys(utf8(u8"a漢ｱ、"));
    ASSERT_EQ(keys.keys.size(), 4u);
    EXPECT_EQ(keys.keys[0], "a");
    EXPECT_EQ(keys.keys[1], "漢");
    EXPECT_EQ(keys.keys[2], "ｱ");
    EXPECT_EQ(keys.keys[3], "、");
    EXPECT_EQ(keys.keys[1].size(), 2u);
    EXPECT_EQ(keys.dropped, 0);

    // Characters that Shift-JIS cannot hold are dropped one by one, and the
    // characters around them still arrive.
    const TextKeys mixed = text_to_keys(utf8(u8"x😀y한z"));
    ASSERT_EQ(mixed.keys.size(), 3u);
    EXPECT_EQ(mixed.keys[0] + mixed.keys[1] + mixed.keys[2], "xyz");
    EXPECT_EQ(mixed.dropped, 2);

    const TextKeys control = text_to_keys("\x01\x7f");
    EXPECT_TRUE(control.keys.empty());
    EXPECT_EQ(control.dropped, 0);
}

TEST(SdlBeepTone, BuzzerIsATwoKilohertzSquareFollowedBySilence) {
    for (int rate : {44100, 48000}) {
        const std::vector<int16_t> samples = buzzer_samples(rate);
        const size_t tone = static_cast<size_t>(rate * BUZZER_TONE_MS / 1000);
        ASSERT_EQ(samples.size(), tone + static_cast<size_t>(rate * BUZZER_GAP_MS / 1000));
        int sign_changes = 0;
        for (size_t i = 0; i < tone; ++i) {
            ASSERT_NE(samples[i], 0) << i;
            if (i > 0 && (samples[i] > 0) != (samples[i - 1] > 0)) {
                ++sign_changes;
            }
        }
        // 2 kHz for 0.1 s is 200 periods: 400 half periods, 399 changes.
        EXPECT_NEAR(sign_changes, 399, 1) << rate;
        for (size_t i = tone; i < samples.size(); ++i) {
            ASSERT_EQ(samples[i], 0) << i;
        }
    }
}

namespace {
// A window on SDL's dummy video driver: the real pump, renderer and keys
// without a display.
class SdlFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        machine_reset();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        std::string error;
        window_ = std::make_unique<SdlWindow>("test", 2, error);
        ASSERT_TRUE(error.empty()) << error;
        beep_ = std::make_unique<SdlBeep>();
        front_end_ = std::make_unique<SdlFrontEnd>(*window_, *beep_);
        machine_set_front_end(front_end_.get());
    }
    void TearDown() override {
        machine_set_front_end(nullptr);
        key_clear_queue();
        // A test that ends its wait by a signal leaves the signal noticed, as
        // a real run does until it ends; the next run starts without it, and
        // so must the next test in this process.
        { const EndingSignals next_run; }
        front_end_.reset();
        beep_.reset();
        window_.reset();
        SDL_Quit();
    }

    static void push_key(SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = sym;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    static void push_text(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
        SDL_PushEvent(&event);
    }
    static void push_quit() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlBeep> beep_;
    std::unique_ptr<SdlFrontEnd> front_end_;
};
}  // namespace

TEST_F(SdlFrontEndTest, HostKeysArriveInOrder) {
    push_key(SDLK_F1, SDL_SCANCODE_F1);
    push_key(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT);
    push_key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    EXPECT_EQ(key_wait(), special_key(KeyNumber::F1));
    EXPECT_EQ(key_poll(), "A");
    EXPECT_EQ(key_poll(), "\r");
    EXPECT_EQ(key_poll(), "");
}

TEST_F(SdlFrontEndTest, ScrollLockTogglesKana) {
    push_key(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK);
    push_key(SDLK_q, SDL_SCANCODE_Q);
    push_key(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK);
    push_key(SDLK_q, SDL_SCANCODE_Q);
    EXPECT_EQ(key_wait(), "ﾀ");
    EXPECT_EQ(key_wait(), "q");
    EXPECT_FALSE(front_end_->kana_lock());
}

TEST_F(SdlFrontEndTest, ClosingTheWindowAsksWithEscAndInsistingEnds) {
    push_quit();
    EXPECT_EQ(key_wait(), "\x1b");
    // The program took the ESC, so closing again asks again.
    push_quit();
    EXPECT_EQ(key_wait(), "\x1b");
    // Two requests before the program takes a key: the second ends it.
    push_quit();
    push_quit();
    try {
        key_poll();
        FAIL() << "a second close request with the first ESC unread must end the program";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.exit_status, FORCED_CLOSE_EXIT_STATUS);
    }
}

TEST_F(SdlFrontEndTest, InputMethodOnlyWhileTheFepIsOnAndKanaLockOff) {
    front_end_->on_fep(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    // With the input method on, a letter key gives nothing by itself: its
    // character comes as committed text.
    push_key(SDLK_b, SDL_SCANCODE_B);
    push_text(utf8(u8"漢😀字"));
    push_key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(key_wait(), "漢");
    EXPECT_EQ(key_wait(), "字");
    EXPECT_EQ(key_wait(), "\b");

    push_key(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK);
    EXPECT_EQ(key_poll(), "");
    EXPECT_FALSE(SDL_IsTextInputActive());
    push_key(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK);
    EXPECT_EQ(key_poll(), "");
    EXPECT_TRUE(SDL_IsTextInputActive());

    front_end_->on_fep(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
    push_text(utf8(u8"字"));
    push_key(SDLK_b, SDL_SCANCODE_B);
    EXPECT_EQ(key_wait(), "b");
    EXPECT_EQ(key_poll(), "");
}

TEST_F(SdlFrontEndTest, SleepEndsAtAKeyOrAtItsDeadline) {
    push_key(SDLK_x, SDL_SCANCODE_X);
    sleep_seconds(3600);
    EXPECT_TRUE(key_waiting());
    EXPECT_EQ(key_poll(), "x");

    const int64_t start = front_end_->now_seconds();
    sleep_seconds(1);
    EXPECT_GE(front_end_->now_seconds(), start + 1);
    EXPECT_FALSE(key_waiting());
}

namespace {
Uint32 send_sigterm(Uint32 /*interval_ms*/, void* /*unused*/) {
    kill(getpid(), SIGTERM);
    return 0;
}
Uint32 push_wake_up(Uint32 /*interval_ms*/, void* /*unused*/) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    return 0;
}
}  // namespace

// A wait with nothing on the screen to blink sleeps until the next minute;
// a signal must end it at once all the same. Should the signal not wake it,
// an event ten seconds later does, too late.
TEST_F(SdlFrontEndTest, ASignalEndsAWaitThatNothingElseWouldEnd) {
    console_locate(1, 1, 0);
    ASSERT_FALSE(picture_blinks());
    EndingSignals signals;
    const uint64_t start_ms = SDL_GetTicks64();
    const SDL_TimerID signal_timer = SDL_AddTimer(100, send_sigterm, nullptr);
    const SDL_TimerID late_timer = SDL_AddTimer(10000, push_wake_up, nullptr);
    ASSERT_NE(signal_timer, 0) << SDL_GetError();
    EXPECT_THROW(key_wait(), ProgramInterrupted);
    EXPECT_LT(SDL_GetTicks64() - start_ms, 5000u) << "the signal did not wake the wait";
    SDL_RemoveTimer(late_timer);
    SDL_RemoveTimer(signal_timer);
}

// What the window shows is the composed picture, each dot a 2 x 2 square at
// scale 2, and bars of black when the window is wider than the picture.
TEST_F(SdlFrontEndTest, WindowShowsTheComposedPictureScaled) {
    gfx_palette(1, 0x0F0);
    gfx_line(0, 0, 639, 399, 1);
    gfx_line(100, 20, 300, 60, 4, LineKind::FilledBox);
    console_locate(3, 5);
    console_color(7 + 8);
    console_print("ﾃｽﾄ 漢字 AB");
    std::vector<uint32_t> expected(static_cast<size_t>(GFX_WIDTH_DOTS) * GFX_HEIGHT_DOTS);
    compose_picture(expected.data(), true);

    SDL_SetWindowSize(window_->window(), 1400, 800);
    front_end_->pump(WaitKind::Sleep, 0);
    int output_w = 0;
    int output_h = 0;
    SDL_GetRendererOutputSize(window_->renderer(), &output_w, &output_h);
    ASSERT_EQ(output_w, 1400);
    ASSERT_EQ(output_h, 800);
    std::vector<uint32_t> shown(static_cast<size_t>(output_w) * output_h);
    ASSERT_EQ(SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_RGB888, shown.data(),
                                   output_w * 4),
              0)
        << SDL_GetError();
    const int bar = (1400 - 1280) / 2;
    int wrong = 0;
    for (int y = 0; y < output_h; ++y) {
        for (int x = 0; x < output_w; ++x) {
            const bool inside = x >= bar && x < bar + 1280;
            const uint32_t want = inside ? expected[static_cast<size_t>(y / 2) * GFX_WIDTH_DOTS +
                                                    static_cast<size_t>((x - bar) / 2)]
                                         : 0;
            if ((shown[static_cast<size_t>(y) * output_w + x] & 0xFFFFFF) != want && ++wrong <= 5) {
                ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A module of another build would drive a machine laid out differently, so
// it refuses before touching the program or the desktop.
TEST(SdlModuleEntry, RefusesACallOfAnotherInterface) {
    const VelnaWindowCall other{WINDOW_MODULE_INTERFACE + 1, nullptr, 0, nullptr};
    for (const VelnaWindowCall* call : {&other, static_cast<const VelnaWindowCall*>(nullptr)}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(velna_sdl_run(call), 2);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(
            message.starts_with("velna: cannot open the window: libvelna-sdl.so belongs to another build"))
            << message;
        EXPECT_TRUE(message.ends_with("; headless runs need no window\n")) << message;
    }
}

// The window composes a blink and a change of text only in the cells they
// touch, uploads only those, and then shows what a whole composing shows.
TEST_F(SdlFrontEndTest, ABlinkAndATypedKeyRedrawOnlyTheirCells) {
    gfx_palette(1, 0x0F0);
    gfx_line(0, 0, 639, 399, 1);
    gfx_line(100, 380, 400, 399, 5, LineKind::FilledBox);
    console_print_at(25, 39, 6, "09");
    console_print_at(25, 41, 6 + COLOUR_BLINK, ":");
    console_print_at(25, 42, 6, "05");
    console_print_at(3, 5, 7, "漢字 AB");
    console_locate(1, 1, 0);
    // The window shows a picture at scale 2, filling it.
    auto window_shows = [&](bool blink_on) {
        std::vector<uint32_t> expected(static_cast<size_t>(GFX_WIDTH_DOTS) * GFX_HEIGHT_DOTS);
        compose_picture(expected.data(), blink_on);
        const int width = GFX_WIDTH_DOTS * 2, height = GFX_HEIGHT_DOTS * 2;
        std::vector<uint32_t> shown(static_cast<size_t>(width) * height);
        if (SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_RGB888, shown.data(),
                                 width * 4) != 0) {
            return -1;
        }
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t want =
                    expected[static_cast<size_t>(y / 2) * GFX_WIDTH_DOTS + static_cast<size_t>(x / 2)];
                wrong += (shown[static_cast<size_t>(y) * width + x] & 0xFFFFFF) != want ? 1 : 0;
            }
        }
        return wrong;
    };

    window_->present(true);
    EXPECT_TRUE(window_->last_update().whole);
    EXPECT_EQ(window_shows(true), 0);

    window_->present(false);
    EXPECT_FALSE(window_->last_update().whole);
    EXPECT_EQ(window_->last_update().cells, 1) << "the colon alone blinks";
    EXPECT_EQ(window_->last_update().rects, 1);
    EXPECT_EQ(window_shows(false), 0);

    // The same phase again: nothing to compose.
    EXPECT_TRUE(window_->up_to_date(false));

    // A key typed over the first half of a two-byte character takes the
    // whole character, and so does the cursor on the second half of one.
    console_print_at(3, 5, 7, "x");
    console_locate(3, 8, 1);
    window_->present(false);
    EXPECT_FALSE(window_->last_update().whole);
    EXPECT_EQ(window_->last_update().cells, 2);
    EXPECT_EQ(window_shows(false), 0);
    window_->present(true);
    EXPECT_EQ(window_->last_update().cells, 3) << "the colon and the character under the cursor";
    EXPECT_EQ(window_->last_update().rects, 2);
    EXPECT_EQ(window_shows(true), 0);

    // Graphics can be anywhere, so they compose the whole picture.
    gfx_pset(7, 7, 5);
    window_->present(true);
    EXPECT_TRUE(window_->last_update().whole);
    EXPECT_EQ(window_shows(true), 0);
}

// The clock writes its digits every minute, mostly the same ones: a frame
// whose dots are all as they were is neither uploaded nor shown, while the
// window system still gets a frame whenever it asks for one.
TEST_F(SdlFrontEndTest, AFrameWithoutAChangedDotIsShownOnlyWhenTheWindowSystemAsks) {
    console_print_at(25, 39, 6, "09:05");
    console_locate(1, 1, 0);
    front_end_->pump(WaitKind::Sleep, 0);
    const uint64_t shown = window_->presents();
    ASSERT_GT(shown, 0u);

    // The same digits again, and a hidden cursor moving: the screen's
    // contents changed, none of its dots.
    console_print_at(25, 39, 6, "09:05");
    console_locate(10, 10, 0);
    ASSERT_FALSE(window_->up_to_date(true));
    front_end_->pump(WaitKind::Sleep, 0);
    EXPECT_EQ(window_->presents(), shown);
    EXPECT_EQ(window_->last_update().cells, 0);
    EXPECT_TRUE(window_->up_to_date(true)) << "the unchanged frame counts as composed";

    for (const SDL_WindowEventID asked :
         {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
        const uint64_t before = window_->presents();
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<uint8_t>(asked);
        event.window.windowID = SDL_GetWindowID(window_->window());
        front_end_->handle_event(event);
        front_end_->pump(WaitKind::Sleep, 0);
        EXPECT_EQ(window_->presents(), before + 1) << "window event " << asked;
        front_end_->pump(WaitKind::Sleep, 0);
        EXPECT_EQ(window_->presents(), before + 1) << "shown once for window event " << asked;
    }

    // A change of one cell is still shown.
    console_print_at(25, 43, 6, "6");
    front_end_->pump(WaitKind::Sleep, 0);
    EXPECT_EQ(window_->last_update().cells, 1);
    EXPECT_GT(window_->presents(), shown);
}
