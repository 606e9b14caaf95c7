// display_watch.h: ending the game with a message of its own when the display does not answer at
// start-up or its connection is lost later.
#pragma once

#include <SDL.h>

// How long start-up waits for the display: a display that lets the game connect and then never
// answers (an X server that was stopped) would otherwise hold the game before its first frame.
inline constexpr int DisplayPatienceSeconds = 10;

// Starts counting: unless DisplayAnswered comes within DisplayPatienceSeconds, the process says
// that the display does not answer and exits with 1. Called first by InitPlatform.
void WaitForDisplay();
// Stops the count. Called once the window, its screen and the pointer grab are in place.
void DisplayAnswered();

// From now on a lost connection to the window's display (the X server ended, or the link to it
// broke) is noted rather than ending the process inside Xlib: EndRequested turns true, every later
// call on the connection returns at once, and the game leaves through its ordinary shutdown, which
// keeps a formed level's progress.
void CatchDisplayLoss(SDL_Window* window);
// Whether the connection was lost.
bool DisplayLost();
// Says that the display was lost and exits with 1, touching nothing of the display. Called by the
// shutdown in place of closing the window.
[[noreturn]] void ExitForLostDisplay();
