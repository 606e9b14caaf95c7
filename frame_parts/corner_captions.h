// corner_captions.h: the version caption (bottom left) and the level caption (top left).
#pragma once

#include <string>

// "Quorvane " followed by the project version.
std::string VersionCaption();
// LevelProgress, " / ", LevelCount.
std::string LevelCaption();
// Draws both captions, each as a black shadow under its face colour. Called inside compositions.
void DrawCornerCaptions();
