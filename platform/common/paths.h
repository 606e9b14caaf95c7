// paths.h: the game's file names as this system spells them.
#pragma once

#include <string>

// The game writes some paths with backslashes ("sfx\1.wav"); they are folder separators here.
// Paths stay relative to the current folder.
std::string NativePath(const std::string& gamePath);
