// main_sequence.h: the whole game, from start-up through the title, the levels and the ending.
#pragma once

// Runs the game to its end and returns the process exit code, 0 on every path.
int RunGame();
