#include "shell/frame/bar_questions.h"

#include <string>

#include "console/ask_key.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "shell/frame/command_bar_view.h"
#include "shell/frame/end_program.h"

namespace {
std::string ask(const char* prompt) {
    clock_disable();
    std::string answer;
    AskKey(prompt, answer, app.colourAttr[5]);
    return answer;
}
}  // namespace

int16_t askQuit() {
    const std::string answer =
        ask(app.unsavedChanges == 0
                ? "終了しますか (Y/N)?  N"
                : "データが保存されていません。終了しますか (Y:終了 N:中止 S:保存後終了)?  N");
    if (isAnswer(answer, 'Y')) endProgram();
    if (isAnswer(answer, 'S')) return ModeSaveQuit;
    drawCommandBar();
    return 0;
}

int16_t askBeforeNew(int16_t mode, int16_t saveMode) {
    const std::string answer =
        ask("データが保存されていません。実行しますか (Y:実行 N:中止 S:保存後実行)?　N");
    if (isAnswer(answer, 'Y')) return mode;
    if (isAnswer(answer, 'S')) return saveMode;
    drawCommandBar();
    return 0;
}
