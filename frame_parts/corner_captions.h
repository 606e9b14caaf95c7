// corner_captions.h: the version caption (bottom left) and the level caption (top left).
#pragma once

#include <string>

// "Quorvane " followed by the project version.
std::string VersionCaption();
#include <cstdint>

// `level`, " / ", `levelCount`: the game shows LevelProgress and LevelCount, the editor the level
// it edits and the count the folder will have once it is saved.
std::string LevelCaption(std::int64_t level, std::int64_t levelCount);
// Draws both captions, each as a black shadow under its face colour. Called inside compositions.
void DrawCornerCaptions(std::int64_t level, std::int64_t levelCount);
