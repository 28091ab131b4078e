#pragma once
// Where the browser hands over to the save screen when the user answers S to
// the question before a load.

// Runs the save flow before a load. True when the load is to go ahead, which
// it does also after the save was given up; the data directory, the listing
// and the browser's screen are as they were when it returns.
bool saveBeforeLoad();
