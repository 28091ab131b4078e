#pragma once
// Where the browser hands over to the save screen when the user answers S to
// the question before a load.

struct BrowserSession;

// Runs the save flow before a load. True when the document was saved and the
// load may go ahead; a save given up keeps the document and the user is back
// at the list. Either way the data directory, the listing and the browser's
// screen are as they were, and the name the save gave the document stays
// when the browser ends without a load.
bool saveBeforeLoad(BrowserSession& session);
