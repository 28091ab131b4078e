#pragma once
// The picture a person sees: the graphics plane through its palette with the
// text screen laid over it. Shared by the headless snaps and the window.

#include <cstdint>

// Fills 640 x 400 pixels of 0x00RRGGBB. blink_on shows the blinking text
// (and the cursor) in its visible phase.
void compose_picture(uint32_t* pixels, bool blink_on);
