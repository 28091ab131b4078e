#pragma once
// The calculation as the screens start it: with the busy message on line 25.

// Works off the owed steps on the document of the run (calculateOwed).
void runCalculation();
