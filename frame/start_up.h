// start_up.h: opening the display and loading everything the game needs, once per run.
#pragma once

#include <string>

// Opens the window and screen, grabs the pointer, fixes the layout, loads the sprites, sounds and
// fonts, counts the level files and reads the progress file. No result is examined.
void StartUp();
// Its first steps, shared with the level editor: the platform, the window with its title, the
// screen, the pointer grab and the layout; then the play screen's sprites, sounds and fonts.
void OpenDisplay(const std::string& windowTitle);
void LoadPlayAssets();
