// logo.h: the logo's place, shared by the title and the ending screen.
#pragma once

// Draws the logo centred horizontally with its bottom edge 50 pixels above the middle line.
void DrawLogo();
