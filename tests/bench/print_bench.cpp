#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "print/raster.h"

namespace {

// A busy picture: every other dot black, so no byte of a band is trivially 0.
BlackDots busyPlane() {
    return BlackDots{std::vector<uint8_t>(80 * 400, 0xAA)};
}

// The bytes of a full picture as the dot-matrix sender builds them, band by
// band; the argument is the printFlags word (1 PC-PR201, 5 halved, 2 ESC/P).
void BM_DotMatrixPicture(benchmark::State& state) {
    const BlackDots dots = busyPlane();
    const DotMatrixFormat format = dotMatrixFormat(static_cast<int16_t>(state.range(0)));
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int y0 = 0; y0 <= 400; y0 += format.bandHeight_dots)
            bytes += dotMatrixBand(dots, y0, format).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_DotMatrixPicture)->Arg(1)->Arg(5)->Arg(2);

void BM_LipsPicture(benchmark::State& state) {
    const BlackDots dots = busyPlane();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int y = 0; y < 400; ++y) bytes += lipsRow(dots, y).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_LipsPicture);

}  // namespace
