#pragma once
// The confirmations of the command bar. Each stops the minute event first,
// because the bar's clock would move the cursor away from the question.

#include <cstdint>
#include <string_view>

inline constexpr std::string_view ASK_QUIT = "終了しますか (Y/N)?  N";
inline constexpr std::string_view ASK_QUIT_UNSAVED =
    "データが保存されていません。終了しますか (Y:終了 N:中止 S:保存後終了)?  N";
inline constexpr std::string_view ASK_NEW_UNSAVED =
    "データが保存されていません。実行しますか (Y:実行 N:中止 S:保存後実行)?　N";

// The quit question. Y ends the program; S asks for a save before quitting
// (the mode to return); any other answer redraws the bar and gives 0.
int16_t askQuit();

// Before a new document with unsaved changes: Y gives mode, S gives saveMode,
// any other answer redraws the bar and gives 0.
int16_t askBeforeNew(int16_t mode, int16_t saveMode);

// The quit question of the editing screens, which word the unsaved case
// themselves. Y ends the program; true when S asked for a save before
// quitting; any other answer redraws the editing bar and gives false.
bool askEditorQuit(std::string_view unsavedPrompt);
