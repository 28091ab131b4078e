#include "shell/frame/bar_questions.h"

#include <string>

#include "console/ask_key.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/clock.h"
#include "shell/frame/command_bar_view.h"
#include "shell/frame/end_program.h"
#include "shell/frame/show_edit_key_bar.h"

namespace {
std::string ask(std::string_view prompt) {
    clock_disable();
    std::string answer;
    AskKey(prompt, answer, app.colour(ColourRole::Message));
    return answer;
}
}  // namespace

int16_t askQuit() {
    const std::string answer = ask(app.unsavedChanges == 0 ? ASK_QUIT : ASK_QUIT_UNSAVED);
    if (isAnswer(answer, 'Y')) endProgram();
    if (isAnswer(answer, 'S')) return ModeSaveQuit;
    drawCommandBar();
    return 0;
}

int16_t askBeforeNew(int16_t mode, int16_t saveMode) {
    const std::string answer = ask(ASK_NEW_UNSAVED);
    if (isAnswer(answer, 'Y')) return mode;
    if (isAnswer(answer, 'S')) return saveMode;
    drawCommandBar();
    return 0;
}

bool askEditorQuit(std::string_view unsavedPrompt) {
    const bool unsaved = app.unsavedChanges != 0;
    const std::string answer = ask(unsaved ? unsavedPrompt : ASK_QUIT);
    if (isAnswer(answer, 'Y')) endProgram();
    if (unsaved && isAnswer(answer, 'S')) return true;
    ShowEditKeyBar();
    return false;
}
