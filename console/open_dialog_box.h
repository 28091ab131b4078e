#pragma once
// Pop-up dialog boxes with a shadow, drawn over the text they save.

#include <span>
#include <string>

#include "console/dialog_frame.h"
#include "console/saved_region.h"

// Saves the screen under the dialog into saved (whose bounds give the size of
// the region, usually lines by width to take the shadow in) and draws the
// dialog: boxText[k - 1] is line k, frame characters included, at row
// top + k - 1. Colours come from the colour scheme.
void OpenDialogBox(int top, int left, int lines, int width, std::span<const std::string> boxText,
                   SavedRegion& saved);
// The same with the colours given.
void openDialogBoxColoured(int top, int left, int lines, int width, std::span<const std::string> boxText,
                           SavedRegion& saved, const DialogColours& colours);
