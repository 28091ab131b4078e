#include <benchmark/benchmark.h>

#include <string>

#include "platform/encoding.h"
#include "platform/font.h"
#include "platform/text_screen.h"

namespace {

// A full screen of mixed text, as the data sheet redraws it.
void BM_PrintFullScreen(benchmark::State& state) {
    text_screen_reset();
    std::string line;
    while (line.size() < 78) line += "ｘ=1.234 漢字│";
    line.resize(78);
    for (auto _ : state) {
        for (int row = 1; row <= CONSOLE_MAX_LINES; ++row) {
            console_locate(row, 1);
            console_print(line);
        }
        benchmark::DoNotOptimize(console_generation());
    }
}
BENCHMARK(BM_PrintFullScreen);

// Every cell of a screen looks up its glyph on each redraw.
void BM_GlyphLookups(benchmark::State& state) {
    const uint16_t codes[] = {0x41, 0xB1, 0x88EA, 0x849F, 0x8755, 0x8540, 0xFC4B, 0x20};
    for (auto _ : state) {
        for (int i = 0; i < CONSOLE_COLUMNS * CONSOLE_MAX_LINES; ++i) {
            benchmark::DoNotOptimize(font_glyph(codes[i % 8]).rows);
        }
    }
}
BENCHMARK(BM_GlyphLookups);

void BM_SjisToUtf8Line(benchmark::State& state) {
    const std::string line = "ヴェルナⅡ  回帰式 1.一次  2.指数  3.対数  ｷｬﾝｾﾙ";
    for (auto _ : state) benchmark::DoNotOptimize(sjis_to_utf8(line));
}
BENCHMARK(BM_SjisToUtf8Line);

}  // namespace
