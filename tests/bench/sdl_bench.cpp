// One frame of the window: composing the picture from the model and
// presenting it scaled. SDL's offscreen driver stands in when there is no
// display, so the numbers then show composing and software scaling only.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_window.h"
#include "platform/text_screen.h"

namespace {
enum class Frame {
    Whole,       // the whole picture, as after a change of the graphics
    BusyBlink,   // a turn of the blink with ten rows of blinking text and the cursor
    ClockBlink,  // a turn of the blink of the clock's colon alone, as on the data sheet
};

void fill_model(Frame frame) {
    machine_reset();
    for (int y = 0; y < GFX_HEIGHT_DOTS; y += 8) {
        gfx_line(0, y, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1 - y, y / 8 % 16);
    }
    const int colours = frame == Frame::ClockBlink ? 16 : 32;
    for (int row = 1; row <= 25; ++row) {
        console_locate(row, 1);
        console_color(row % colours);
        console_print("ヴェルナⅡ 0123456789 ABCDEFGHIJ ﾃｽﾄ ﾃﾞｰﾀ 漢字かな交じり文 abcdefghij");
    }
    if (frame == Frame::ClockBlink) {
        console_print_at(25, 41, 6 + COLOUR_BLINK, ":");
        console_locate(12, 10, 0);
    } else {
        console_locate(12, 10, 1, 0, 15);
    }
}

// SDL is started once for all runs: starting it again in one process may
// land on another video driver.
bool video_ready() {
    static const bool ready = [] {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        }
        return SDL_Init(SDL_INIT_VIDEO) == 0;
    }();
    return ready;
}

void frame_benchmark(benchmark::State& state, int scale, Frame frame) {
    if (!video_ready()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    std::string error;
    SdlWindow window("bench", scale, error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    fill_model(frame);
    bool phase = true;
    for (auto _ : state) {
        phase = !phase;
        if (frame == Frame::Whole) window.invalidate();
        window.present(phase);
    }
    state.SetLabel(SDL_GetCurrentVideoDriver());
}

void BM_SdlFrameScale1(benchmark::State& state) {
    frame_benchmark(state, 1, Frame::Whole);
}
void BM_SdlFrameScale2(benchmark::State& state) {
    frame_benchmark(state, 2, Frame::Whole);
}
void BM_SdlBusyBlinkScale2(benchmark::State& state) {
    frame_benchmark(state, 2, Frame::BusyBlink);
}
void BM_SdlClockBlinkScale2(benchmark::State& state) {
    frame_benchmark(state, 2, Frame::ClockBlink);
}
}  // namespace

BENCHMARK(BM_SdlFrameScale1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlFrameScale2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlBusyBlinkScale2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlClockBlinkScale2)->Unit(benchmark::kMicrosecond);
