#include <benchmark/benchmark.h>

#include "platform/graphics.h"

namespace {

void BM_ClearPlane(benchmark::State& state) {
    gfx_reset();
    for (auto _ : state) {
        gfx_clear_all();
        benchmark::DoNotOptimize(gfx_pixels());
    }
}
BENCHMARK(BM_ClearPlane);

void BM_FillPlane(benchmark::State& state) {
    gfx_reset();
    int colour = 0;
    for (auto _ : state) {
        gfx_line(0, 0, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1, colour = (colour + 1) & 15,
                 LineKind::FilledBox);
        benchmark::DoNotOptimize(gfx_pixels());
    }
}
BENCHMARK(BM_FillPlane);

// Lines of every slope, many reaching past the plane, as a dense graph draws them.
void BM_TenThousandStyledLines(benchmark::State& state) {
    gfx_reset();
    for (auto _ : state) {
        uint32_t seed = 12345;
        for (int i = 0; i < 10000; ++i) {
            seed = seed * 1103515245u + 12345u;
            const int x1 = static_cast<int>(seed >> 8) % 800 - 80;
            const int y1 = static_cast<int>(seed >> 4) % 560 - 80;
            seed = seed * 1103515245u + 12345u;
            const int x2 = static_cast<int>(seed >> 8) % 800 - 80;
            const int y2 = static_cast<int>(seed >> 4) % 560 - 80;
            gfx_line(x1, y1, x2, y2, i & 15, LineKind::Line, 0xF0F0);
        }
        benchmark::DoNotOptimize(gfx_pixels());
    }
}
BENCHMARK(BM_TenThousandStyledLines)->Unit(benchmark::kMillisecond);

// The whole plane inside a border with a few islands to flow around.
void BM_PaintLargeRegion(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        gfx_reset();
        gfx_line(0, 0, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1, 1, LineKind::Box);
        for (int i = 0; i < 20; ++i) gfx_circle(40 + 30 * i, 100 + 10 * i, 12, 1);
        state.ResumeTiming();
        gfx_paint(320, 5, 2, 1);
        benchmark::DoNotOptimize(gfx_pixels());
    }
}
BENCHMARK(BM_PaintLargeRegion)->Unit(benchmark::kMicrosecond);

}  // namespace
