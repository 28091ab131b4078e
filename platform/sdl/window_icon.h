#pragma once
// The program's icon as the window shows it: RGBA, rows from the top, made at
// build time from the same geometry as the desktop's icons.

inline constexpr int WINDOW_ICON_SIZE = 48;
extern const unsigned char WINDOW_ICON_RGBA[WINDOW_ICON_SIZE * WINDOW_ICON_SIZE * 4];
