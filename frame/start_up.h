// start_up.h: opening the display and loading everything the game needs, once per run.
#pragma once

// Opens the window and screen, grabs the pointer, fixes the layout, loads the sprites, sounds and
// fonts, counts the level files and reads the progress file. No result is examined.
void StartUp();
