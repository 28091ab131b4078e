#include <benchmark/benchmark.h>

#include <vector>

#include "platform/compose.h"
#include "platform/entry/platform_main.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace {

// A full screen of mixed one- and two-byte text in several colours over
// busy graphics: the most a frame ever has to draw.
void fill_screen() {
    machine_reset();
    console_width(80, 25);
    for (int y = 0; y < 400; y += 4) {
        gfx_line(0, y, 639, y, (y / 4) % 16);
    }
    for (int row = 1; row <= 25; ++row) {
        console_locate(row, 1);
        console_color(row % 32);
        const std::string line = row % 2 == 0 ? std::string(80, 'A')
                                              : "データ更新グラフ読込み保存印刷解析結果推定値算出ファイル新規"
                                                "入力項目整列回帰式計算中終了しますか";
        console_print(line.substr(0, 80));
    }
    console_locate(12, 40, 1, 12, 15);
}

void BM_ComposePicture(benchmark::State& state) {
    fill_screen();
    std::vector<uint32_t> pixels(640 * 400);
    bool blink_on = true;
    for (auto _ : state) {
        compose_picture(pixels.data(), blink_on);
        benchmark::DoNotOptimize(pixels.data());
        blink_on = !blink_on;
    }
}
BENCHMARK(BM_ComposePicture)->Unit(benchmark::kMicrosecond);

// Getting the machine ready for a run, as each start of the program does.
void BM_MachineReset(benchmark::State& state) {
    for (auto _ : state) {
        machine_reset();
    }
}
BENCHMARK(BM_MachineReset)->Unit(benchmark::kMicrosecond);

void empty_program() {}

// A whole headless start and end without snaps: options, script, machine
// reset and front end, as a run pays for them before its first screen.
void BM_HeadlessStart(benchmark::State& state) {
    std::string name = "velna", headless = "--headless", keys = "--keys=F1 \"abc\" WAIT:5 ESC";
    char* argv[] = {name.data(), headless.data(), keys.data(), nullptr};
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform_main(3, argv, &empty_program));
    }
}
BENCHMARK(BM_HeadlessStart)->Unit(benchmark::kMicrosecond);

}  // namespace
