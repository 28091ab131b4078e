#pragma once

// The second form of the graph settings: title, sizes, name direction,
// ticks, frame, legend decoration and bold texts. f･1 writes the settings
// into the document, ESC leaves it as it was; the text under the form is
// put back either way.
void FigureFormatDialog();
