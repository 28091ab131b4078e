#pragma once
// The dialog "テキストファイル変換": the name of the new data file, whether it
// takes default settings, and the text fields that become X and Y1 to Y6.

#include <string>
#include <vector>

#include "console/dialog_frame.h"
#include "files/text_conversion_choice.h"

// The dialog's eleven lines, frames included; line k is at row 10 + k.
std::vector<std::string> textConversionBoxText();

// Saves the screen under the dialog into saved (sized by the caller's
// SavedRegion(textConversionRegion())) and draws it with the choices and
// the number of fields in it.
SavedRegion textConversionRegion();
void OpenTextConversionDialog(const ConversionChoices& choices, int fieldCount, SavedRegion& saved);
// Lets the user edit the choices field by field until f･1 (true) or ESC
// (false). The dialog stays on the screen; the caller restores the region.
bool TextConversionDialog(ConversionChoices& choices, int fieldCount);
// Puts back what the dialog covered.
void CloseTextConversionDialog(const SavedRegion& saved);
