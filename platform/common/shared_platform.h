// shared_platform.h: start and end of the state that both backends share (sprites, fonts, files).
#pragma once

#include <string>

// Called by each backend's InitPlatform: starts the text renderer. Safe to call again.
void InitSharedPlatform();
// Called by each backend's ShutdownPlatform: closes the open file and every font, drops every
// sprite and any open composition, and stops the text renderer. It does not call
// BackendForgetSprite: a backend shutting down drops its own caches. Safe to call again.
void ShutdownSharedPlatform();

// Called first by each backend's InitPlatform: from then on SIGTERM, SIGINT and SIGHUP set the
// flag EndRequested answers instead of ending the process. Clears the flag.
void ListenForEndSignals();
// Makes EndRequested true, as one of those signals does: for a backend that loses its display.
void RequestEnd();
// A descriptor that turns readable once an end is requested, for a backend that sleeps until
// something happens; -1 when the system could not make one (the backend then wakes by itself).
int EndRequestDescriptor();
// Gives the three signals back the actions they had before. Called by ShutdownSharedPlatform.
void StopListeningForEndSignals();

// "game" unless the program said otherwise with SetProgramNoun.
const std::string& ProgramNoun();

// Parts of the shutdown, each owned by its own file.
void DropAllSprites();
void DropComposition();
void CloseAllFonts();
// Lets every line of SayOnce be said again: each run of the game tells its own problems.
void ForgetLinesSaid();
