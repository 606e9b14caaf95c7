// asset_reports.h: telling the player, on standard error, which asset could not be loaded and why.
#pragma once

#include <string>

// Says "could not load <path>: <reason>." through SayOnce: once per run, however often the game
// loads the same file again (pictures are loaded at every level). The asset stays absent.
void ReportUnloadedAsset(const std::string& path, const std::string& reason);

// The reason given for a sound file that opens but is not a PCM WAV that the game can play.
inline constexpr const char* NotPlayableWavReason = "not a playable PCM WAV sound";
