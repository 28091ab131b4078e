#include "shell/usage_screen.h"

#include <array>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace {
constexpr int FIRST_LIST_LINE = 6;
constexpr int HINT_COLOUR = 14;  // yellow, reverse
constexpr int HINT_COLUMN = 4;

// clang-format off
constexpr std::array<const char*, 19> OPTION_LIST = {
    "     ＜オプションリスト（詳細はマニュアル参照）　()内は規定値＞",
    "       -GW[n1n2n3]  ｸﾞﾗﾌ枠の設定         （ｻｲｽﾞ=31、枠は太線）",
    "       -GT[n1n2]    ｸﾞﾗﾌ表題の設定       （下側、下線あり）",
    "       -GK[n1n2]    ｸﾞﾗﾌ形式の設定       （両内側目盛り、ロ型枠）",
    "       -GM[n1n2]    ｸﾞﾗﾌ文字太字の設定   （全て細字）",
    "       -GY[n]       ｸﾞﾗﾌＹ軸名方向の設定 （横向き）",
    "       -GH[n]       ｸﾞﾗﾌ凡例枠の設定     （凡例枠有り）",
    "       -I[n]        使用ﾌﾟﾘﾝﾀｰを指定     （PC-PR201）",
    "　     -D[d]        [d]にﾃﾞｰﾀﾌｧｲﾙのﾄﾞﾗｲﾌﾞを指定  （Aドライブ）",
    "       -P[d]        [d]にﾃﾞｰﾀﾌｧｲﾙのﾃﾞｨﾚｸﾄﾘｰを指定（ﾙｰﾄﾃﾞｨﾚｸﾄﾘｰ）",
    "       -R[n]        ﾌｧｲﾙﾘｽﾄ表示列数を設定        （3列表示）",
    "       -S　　　     ﾌｧｲﾙﾘｽﾄ表示順を日付降順とする（ﾌｧｲﾙ名昇順）",
    "       -B　　       表示色をﾓﾉｸﾛ対応とする   　　（ｶﾗｰ）",
    "       -L　　       解析結果を自然対数表示とする （常用対数表示）",
    "　     -F           FEPの自動立上を行わない｡     （自動立上する）",
    "       -X           タイトルをスキップし入力画面 （タイトル表示）",
    "     ［読み込みファイル］",
    "        拡張子を省略した場合は、[.QD3]を自動的に付加します。ﾃﾞｨﾚｸﾄﾘ 名を省略  ",
    "      した場合は、ｶﾚﾝﾄﾃﾞｨﾚｸﾄﾘ、起動ｵﾌﾟｼｮﾝで指定したﾃﾞｰﾀﾃﾞｨﾚｸﾄﾘの順に捜します。",
};
// clang-format on
}  // namespace

void UsageScreen() {
    console_color(7);
    console_locate(FIRST_LIST_LINE, 1);
    for (const char* line : OPTION_LIST) console_print(line, true);
    console_color(HINT_COLOUR);
    console_locate(3, HINT_COLUMN);
    console_print("VELNA -<ｵﾌﾟｼｮﾝ> [読込みﾌｧｲﾙ] で起動。 　例; A>VELNA -DB-P\\DATA DEMO1.QD3  ");
    console_locate(4, HINT_COLUMN);
    console_print("読込みﾌｧｲﾙを指定せず､且つ、全て規定値で良い場合はﾀﾞﾐｰとして[-]を付ける。 ");
    console_locate(KEEP, KEEP, 1);
    key_wait();
    program_end(0);
}
