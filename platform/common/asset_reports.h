// asset_reports.h: telling the player, on standard error, which asset could not be loaded and why.
#pragma once

#include <string>

// Says "could not load <path>: <reason>." through SayOnce: once per run, however often the game
// loads the same file again (pictures are loaded at every level). The asset stays absent.
void ReportUnloadedAsset(const std::string& path, const std::string& reason);

// Why a file cannot be read at all ("file not found", "file cannot be read"), or nullptr when it
// is a regular file that opens for reading.
const char* UnreadableFileReason(const std::string& path);

// The reason given for a sound file that opens but is not a PCM WAV that the game can play.
inline constexpr const char* NotPlayableWavReason = "not a playable PCM WAV sound";
