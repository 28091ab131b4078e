#pragma once
// The program as the machine runs it: start-up, then the main loop.
void ProgramMain();
