#pragma once
// The key bar of the data sheet and the estimate screen, with its clock.

// Also installs the editing clock as the minute event and enables it.
void ShowEditKeyBar();
