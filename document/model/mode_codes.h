#pragma once
// The codes of what the main loop does next (nextMode) and of the screen that
// is active (currentMode). Screens store these numbers; nothing else.

#include <cstdint>

constexpr int16_t ModeInitialMenu = 0;
constexpr int16_t ModeNew = 1;
constexpr int16_t ModeUpdate = 2;
constexpr int16_t ModeResults = 3;
constexpr int16_t ModeEstimates = 4;
// As currentMode: the graph is on the screen.
constexpr int16_t ModeGraphSettings = 5;
// As currentMode: a file was just read.
constexpr int16_t ModeLoad = 6;
constexpr int16_t ModeSave = 7;
constexpr int16_t ModePrint = 10;
constexpr int16_t ModeNewKeep = 11;
constexpr int16_t ModeDraw = 15;
constexpr int16_t ModeLoadDraw = 16;
constexpr int16_t ModeSaveQuit = 17;
constexpr int16_t ModeReadStartFile = 26;
constexpr int16_t ModeSaveThenNew = 37;
constexpr int16_t ModeSaveThenNewKeep = 57;
