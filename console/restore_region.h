#pragma once

#include "console/saved_region.h"

// Writes a region saved by OpenDialogBox back at (top, left). A two-byte
// character that was cut by the region's edge is written back whole.
void RestoreRegion(int top, int left, const SavedRegion& saved);
