#pragma once
// One-key questions on the message line.

#include <cstdint>
#include <string>
#include <string_view>

// Asked before a file of the same name is replaced.
inline constexpr std::string_view ASK_OVERWRITE = "同名ファイルがあります。上書きしますか (Y/N)?　N";

// Shows prompt centred on line 25, waits for one key and returns it with its
// letter upper-cased. The last character of the prompt is the default
// answer, and the cursor stands on it.
std::string AskKey(std::string_view prompt, int16_t colour);

// True when answer is letter or the half-width katakana on the same key
// (Y ﾝ, N ﾐ, S ﾄ, Q ﾀ, R ｽ), so a question works in kana mode too.
bool isAnswer(std::string_view answer, char letter);
